/*
 * Keeps at most one enemy alive at a time. Both spawn paths remove the previous enemy, build the
 * subclass that fits, initialise it and only then publish it through EnemyAvatar, a plain pointer
 * to the object _enemy owns. Code elsewhere should read EnemyAvatar afresh, since any spawn or
 * despawn invalidates it.
 */
#include "battle/BattleEnemyInfo.h"

#include "battle/EnemyBoss.h"
#include "battle/EnemyChest.h"
#include "data/NpcListData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"

namespace Korvane {

bool BattleEnemyInfo::SpawnEnemy(const std::vector<int>& npcList, int& lastSelectedEnemy, const Balance* balance,
                                 BattleExpeditionInfo* party) {
    // Done before any check, so a failed spawn leaves EnemyAvatar null.
    DespawnEnemy();
    // -1 means nothing has been picked yet. The pick is written back through the reference, so
    // passing the same variable again skips the draw.
    if (lastSelectedEnemy == -1) {
        if (npcList.empty()) {
            Engine::Log::Error("적 목록이 비어 있어 적을 소환할 수 없습니다.");
            return false;
        }
        lastSelectedEnemy = npcList[static_cast<size_t>(Engine::Random::Rules().Range(0, static_cast<int>(npcList.size())))];
    }
    const int npcId = lastSelectedEnemy;
    const NpcData* row = NpcListData::LoadedData ? NpcListData::LoadedData->GetNpcData(npcId) : nullptr;
    if (!row) {
        Engine::Log::Error(Engine::TextFormat::Of("적 {0}의 NpcList 정보가 없습니다.", npcId));
        return false;
    }
    auto pattern = EnemyPattern::Load(npcId);
    if (!pattern) return false;
    if (pattern->kind == "EnemyBoss")
        _enemy = std::make_unique<EnemyBoss>();
    else
        _enemy = std::make_unique<EnemyBase>();
    _enemy->Init(npcId, row, balance, std::move(*pattern), party);
    EnemyAvatar = _enemy.get();
    return true;
}

bool BattleEnemyInfo::SpawnResourceCollectEnemy(RoomType roomType, const Balance* balance, BattleExpeditionInfo* party) {
    DespawnEnemy();
    if (roomType == RoomType::Chest)
        _enemy = std::make_unique<EnemyChest>();
    else
        _enemy = std::make_unique<EnemyResource>();
    // These have no npc row, so they get id 0, a null row and a pattern holding only the figure.
    EnemyPattern none;
    none.figure = roomType == RoomType::Chest ? "Art/Objects/Chest" : (roomType == RoomType::Ore ? "Art/Objects/OreVein" : "Art/Objects/FoodSource");
    _enemy->Init(0, nullptr, balance, std::move(none), party);
    EnemyAvatar = _enemy.get();
    return true;
}

void BattleEnemyInfo::DespawnEnemy() {
    if (_enemy) _enemy->Despawn();
    _enemy.reset();
    EnemyAvatar = nullptr;
}

} // namespace Korvane
