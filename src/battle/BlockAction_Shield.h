// The shield bearer: a group adds shield to the party (maybe critical; enhancement does not apply),
// or, while Shield is hacked, a share of it to the enemy.
#pragma once
#include "battle/BlockActionBase.h"

namespace Korvane {

class BlockAction_Shield : public BlockActionBase {
public:
    void DoAction(PuzzleBlockType blockType, int totalPower, RoomType roomType) override;
    void AddShield(float shield);
    // The last gain, for the shield feedback over the bearer or the enemy.
    float lastGain = 0.0f;
    bool lastGainToEnemy = false;
};

} // namespace Korvane
