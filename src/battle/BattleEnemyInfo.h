// The holder of the room's enemy: spawns the combat enemy of a room from its npc list (the same one
// again when a room is resumed) or the chest, ore vein or food source of a resource room.
#pragma once
#include <memory>
#include <vector>

#include "battle/EnemyBase.h"
#include "data/RoomType.h"

namespace Korvane {

class BattleEnemyInfo {
public:
    EnemyBase* EnemyAvatar = nullptr;

    // Picks and spawns; false (logged) when the enemy's row or pattern is missing or damaged.
    bool SpawnEnemy(const std::vector<int>& npcList, int& lastSelectedEnemy, const Balance* balance, BattleExpeditionInfo* party);
    bool SpawnResourceCollectEnemy(RoomType roomType, const Balance* balance, BattleExpeditionInfo* party);
    void DespawnEnemy();

private:
    std::unique_ptr<EnemyBase> _enemy;
};

} // namespace Korvane
