// The treasure chest of a Chest room: it reserves the Chest objective when set up, takes no
// damage, and clears the room once the objective is met.
#pragma once
#include "battle/EnemyResource.h"

namespace Korvane {

class EnemyChest : public EnemyResource {
public:
    void Init(int id, const NpcData* row, const Balance* balance, EnemyPattern pattern, BattleExpeditionInfo* party) override;
    void TakeBlockRemove(PuzzleBlockType blockType, int blockCount) override;
    void Despawn() override;
    bool opened = false;
};

} // namespace Korvane
