/*
 * Builds a list that pairs each data path with a function able to load it, so a caller can go
 * through the tables without knowing their classes. Building the list reads no file; a table is
 * loaded only when its entry's function is called, and the result belongs to that caller. SpotIds
 * supplies the ids that Entries needs to name the spot room tables, so it is normally called
 * first.
 */
#include "data/DataRegistry.h"

#include "data/BalanceData.h"
#include "data/BattleEffectData.h"
#include "data/BattleEventData.h"
#include "data/BlockLevelData.h"
#include "data/CommonData.h"
#include "data/DataManager.h"
#include "data/DescriptionExpeditionData.h"
#include "data/DescriptionNPCData.h"
#include "data/EnemyStateData.h"
#include "data/HPLevelData.h"
#include "data/IngameShopData.h"
#include "data/ItemBlockData.h"
#include "data/ItemTableData.h"
#include "data/MasteryData.h"
#include "data/MissionTable.h"
#include "data/NpcListData.h"
#include "data/NpcPrefabData.h"
#include "data/OutgameShopData.h"
#include "data/PuzzleBlockTable.h"
#include "data/ResourceMatchingRatioData.h"
#include "data/RewardBalanceData.h"
#include "data/RewardData.h"
#include "data/RoomTypeRewardListData.h"
#include "data/ShieldLevelData.h"
#include "data/SpotListData.h"
#include "data/SpotRoomData.h"
#include "engine/TextFormat.h"

namespace Korvane {
namespace {

// T must derive from BaseData, since the loaded pointer is converted to the base type; a failed
// load stays null through that conversion.
template <typename T>
DataRegistry::Entry Table(std::string path) {
    // The lambda holds its own copy of the path, so it still works after this function's argument
    // is gone.
    return {path, [path] { return std::unique_ptr<BaseData>(DataManager::Load<T>(path)); }};
}

} // namespace

// The list has 28 fixed entries plus one for each spot id, so two ids give 30.
std::vector<DataRegistry::Entry> DataRegistry::Entries(const std::vector<int>& spotIds) {
    std::vector<Entry> entries = {
        Table<CommonData>(DataManager::commonPath),
        Table<BalanceData>(DataManager::balancePath),
        Table<HPLevelData>(HPLevelData::path),
        Table<ShieldLevelData>(ShieldLevelData::path),
    };
    // These five kinds share one table class and differ only in path. The kinds are written out by
    // hand, so a new one with its own level table must be added here.
    for (PuzzleBlockType type : {PuzzleBlockType::Attack1, PuzzleBlockType::Attack2, PuzzleBlockType::Shield,
                                 PuzzleBlockType::Pickax, PuzzleBlockType::Grape})
        entries.push_back(Table<BlockLevelData>(BlockLevelData::GetBlockDataPath(type)));
    entries.push_back(Table<ResourceMatchingRatioData>(ResourceMatchingRatioData::path));
    entries.push_back(Table<SpotListData>(DataManager::spotListPath));
    // Ids 1 and 2 add "Data/Spot_1" and "Data/Spot_2" here, right after the spot list; a repeated
    // id would add its path twice.
    for (int spot : spotIds) entries.push_back(Table<SpotRoomData>(Engine::TextFormat::Of(DataManager::spotRoomPath, spot)));
    entries.push_back(Table<NpcListData>(NpcListData::path));
    entries.push_back(Table<NpcPrefabData>(DataManager::npcPrefabPath));
    entries.push_back(Table<ItemTableData>(DataManager::itemTablePath));
    entries.push_back(Table<ItemBlockData>(ItemBlockData::path));
    entries.push_back(Table<IngameShopData>(IngameShopData::path));
    entries.push_back(Table<OutgameShopData>(OutgameShopData::path));
    entries.push_back(Table<DescriptionNPCData>(DescriptionNPCData::path));
    entries.push_back(Table<DescriptionExpeditionData>(DescriptionExpeditionData::path));
    entries.push_back(Table<RewardData>(RewardData::path));
    entries.push_back(Table<RewardBalanceData>(RewardBalanceData::path));
    entries.push_back(Table<RoomTypeRewardListData>(RoomTypeRewardListData::path));
    entries.push_back(Table<BattleEventData>(BattleEventData::path));
    entries.push_back(Table<PuzzleBlockTable>(DataManager::puzzleBlockPath));
    entries.push_back(Table<EnemyStateData>(DataManager::enemyStatePath));
    entries.push_back(Table<BattleEffectData>(BattleEffectData::path));
    entries.push_back(Table<MasteryData>(MasteryData::path));
    entries.push_back(Table<Mission::MissionTable>(Mission::MissionTable::path));
    return entries;
}

// Reads a temporary copy of the spot list instead of the one cached in DataManager. The ids keep
// the table's order, and a list that fails to load gives an empty result.
std::vector<int> DataRegistry::SpotIds() {
    std::vector<int> ids;
    if (auto spots = DataManager::Load<SpotListData>(DataManager::spotListPath))
        for (const SpotData& spot : spots->datas) ids.push_back(spot.id);
    return ids;
}

} // namespace Korvane
