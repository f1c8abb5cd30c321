/*
 * Loads data tables the first time they are asked for and keeps them in members that this object
 * owns. The getters share one pattern: test the cached pointer, load when it is null, and return a
 * raw pointer that stays null if loading failed, so a failed load is tried again on the next call.
 * Spot rooms are the exception and are never cached.
 */
#include "data/DataManager.h"

#include "data/BalanceData.h"
#include "data/BattleEffectData.h"
#include "data/CommonData.h"
#include "data/DescriptionNPCData.h"
#include "data/EnemyStateData.h"
#include "data/IngameShopData.h"
#include "data/ItemBlockData.h"
#include "data/ItemTableData.h"
#include "data/NpcPrefabData.h"
#include "data/PuzzleBlockTable.h"
#include "data/RewardData.h"
#include "data/SpotListData.h"
#include "data/SpotRoomData.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Korvane {

// If the table cannot be loaded, construction still succeeds and _commonValues keeps its
// default-constructed values.
DataManager::DataManager() {
    // Only the constants are kept; the rest of the stored table goes at once.
    if (auto common = Load<CommonData>(commonPath)) _commonValues = common->commonValues;
}

// Defined here because the header only forward-declares the table classes, and unique_ptr needs
// their full definitions to delete them.
DataManager::~DataManager() = default;

// Touches only the static holders of these classes, so the tables cached in this object's members
// survive and no instance is needed.
void DataManager::UnloadExpeditionTables() {
    ItemBlockData::Unload();
    IngameShopData::Unload();
    RewardData::Unload();
    DescriptionNPCData::Unload();
    BattleEffectData::Unload();
}

float DataManager::Item(StatType type) const {
    switch (type) {
    case StatType::StaminaRecoveryRatio: return _commonValues.staminaRecoveryRatio;
    case StatType::Block_Item_Ratio: return _commonValues.itemRatio;
    case StatType::Block_Item_PowerBlock_Ratio: return _commonValues.powerBlockItemRatio;
    case StatType::Block_Attack_Double: return 1;
    case StatType::ItemSlotCountBase: return 1;
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    return 0;
}

SpotListData* DataManager::GetSpotListData() {
    if (!_spotListData) _spotListData = Load<SpotListData>(spotListPath);
    return _spotListData.get();
}

std::vector<SpotRoom> DataManager::GetSpotRoomData(int spotid) {
    // The id fills the placeholder, so spot 2 reads "Data/Spot_2".
    auto table = Load<SpotRoomData>(Engine::TextFormat::Of(spotRoomPath, spotid));
    // An empty result can mean a missing table as well as a spot without rooms.
    if (!table) return {};
    // The table dies on return, so its rows are moved out; returning the member without std::move
    // would copy them.
    return std::move(table->datas);
}

std::string DataManager::GetNpcPrefabPath(int id) {
    if (!_npcPrefabData) _npcPrefabData = Load<NpcPrefabData>(npcPrefabPath);
    if (!_npcPrefabData) return {};
    return _npcPrefabData->GetNpcPrefabPath(id);
}

BalanceData* DataManager::GetBalanceData() {
    if (!_balanceData) _balanceData = Load<BalanceData>(balancePath);
    // Logged on each call while the table is missing, since each call tries the load again.
    if (!_balanceData) Engine::Log::Error("balance 정보가 없습니다.");
    return _balanceData.get();
}

PuzzleBlockTable* DataManager::PuzzleBlock() {
    if (!_puzzleBlockData) _puzzleBlockData = Load<PuzzleBlockTable>(puzzleBlockPath);
    return _puzzleBlockData.get();
}

const Nuvio::SerializedDictionary<PuzzleBlockType, PuzzleBlockImageInfo>* DataManager::PuzzleBlockImages() {
    PuzzleBlockTable* data = PuzzleBlock();
    // Points into the cached table, so the caller must not delete it or keep it longer than this
    // manager.
    return data ? &data->blockImages : nullptr;
}

std::string DataManager::GetPuzzleBlockImage(PuzzleBlockType type) {
    PuzzleBlockTable* data = PuzzleBlock();
    // A missing table and a kind without an entry end the same way, with an empty string.
    const PuzzleBlockImageInfo* entry = data ? data->blockImages.Find(type) : nullptr;
    return entry ? entry->image : std::string();
}

Engine::Color DataManager::GetPuzzleBlockColor(PuzzleBlockType type) {
    PuzzleBlockTable* data = PuzzleBlock();
    const PuzzleBlockImageInfo* entry = data ? data->blockImages.Find(type) : nullptr;
    return entry ? entry->color.ToColor() : Engine::Color{};
}

EnemyStateData* DataManager::GetEnemyStateData() {
    if (!_enemyStateData) _enemyStateData = Load<EnemyStateData>(enemyStatePath);
    return _enemyStateData.get();
}

// Null when either the table or the entry for this type is missing; otherwise it points into the
// cached table.
const EnemyStateInfo* DataManager::GetEnemyAttackState(AttackType type) {
    EnemyStateData* data = GetEnemyStateData();
    return data ? data->attackStates.Find(type) : nullptr;
}

const EnemyStateInfo* DataManager::GetEnemySkillState(SkillType type) {
    EnemyStateData* data = GetEnemyStateData();
    return data ? data->skillStates.Find(type) : nullptr;
}

ItemTableData* DataManager::ItemTable() {
    if (!_itemTable) _itemTable = Load<ItemTableData>(itemTablePath);
    return _itemTable.get();
}

} // namespace Korvane
