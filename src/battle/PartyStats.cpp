/*
 * Collects the figures from the level and mastery tables into one plain struct. Each lookup that
 * finds no table or no row keeps a default, so FromPlayer returns a usable result even with no
 * player or data.
 */
#include "battle/PartyStats.h"

#include "data/BlockLevelData.h"
#include "data/HPLevelData.h"
#include "data/MasteryData.h"
#include "data/ShieldLevelData.h"
#include "save/UserPlayData.h"

namespace Korvane {

namespace {

// Falls back in three cases: no table, no entry for the type, or no row for the level. A null
// player is looked up at level 0 and so can still get a table value.
float MasteryValue(const MasteryData* table, const UserPlayData* player, MasteryType type, float fallback) {
    if (!table) return fallback;
    const MasteryInfos* infos = table->GetMasteryInfos(type);
    const int level = player ? player->mastery.GetMasteryLevel(type) : 0;
    const MasteryInfo* info = infos ? infos->GetMasteryInfo(level) : nullptr;
    return info ? info->GetFlotValue() : fallback;
}

} // namespace

PartyStats PartyStats::FromPlayer(const UserPlayData* player) {
    PartyStats stats;
    if (auto hp = HPLevelData::Load())
        if (const HPLevel* row = hp->GetLevelInfo(player ? player->maxHpLevel : 1)) stats.maxHp = row->MaxHP;
    if (auto shield = ShieldLevelData::Load())
        if (const ShieldLevel* row = shield->GetLevelInfo(player ? player->maxShieldLevel : 1))
            stats.maxShield = row->MaxShield;
    // A kind without a row gets no entry in the map; Level then answers for it with default
    // values.
    for (PuzzleBlockType type : {PuzzleBlockType::Attack1, PuzzleBlockType::Attack2, PuzzleBlockType::Shield,
                                 PuzzleBlockType::Pickax, PuzzleBlockType::Grape}) {
        auto table = BlockLevelData::Load(type);
        const BlockLevel* row = table ? table->GetLevelInfo(player ? player->GetBlockLevel(type) : 1) : nullptr;
        if (row) stats.blockLevels[type] = *row;
    }
    auto mastery = MasteryData::Load();
    // The cast drops the fraction, so 3.9 becomes 3; the fallback stays exactly -1.
    stats.blockMaxPower = static_cast<int>(MasteryValue(mastery.get(), player, MasteryType::BlockMaxPower, -1.0f));
    // Passes the field's own default as the fallback, so the ratio stays 0.3 when nothing is
    // found.
    stats.shieldStartRatio = MasteryValue(mastery.get(), player, MasteryType::ShieldStartRatio, stats.shieldStartRatio);
    stats.shieldKeepRaio = MasteryValue(mastery.get(), player, MasteryType::ShieldKeepRaio, stats.shieldKeepRaio);
    stats.decreaseCancelCount = MasteryValue(mastery.get(), player, MasteryType::DecreaseCancelCount, 0.0f);
    stats.increaseFood = MasteryValue(mastery.get(), player, MasteryType::IncreaseFood, 0.0f);
    stats.increaseOre = MasteryValue(mastery.get(), player, MasteryType::IncreaseOre, 0.0f);
    stats.itemSlot = MasteryValue(mastery.get(), player, MasteryType::ItemSlot, 0.0f);
    stats.increaseCoin = MasteryValue(mastery.get(), player, MasteryType::IncreaseCoin, 0.0f);
    return stats;
}

const BlockLevel& PartyStats::Level(PuzzleBlockType type) const {
    // Static, because the method returns a reference that must outlive the call. An unknown kind
    // is not inserted into the map.
    static const BlockLevel none{};
    auto found = blockLevels.find(type);
    return found == blockLevels.end() ? none : found->second;
}

} // namespace Korvane
