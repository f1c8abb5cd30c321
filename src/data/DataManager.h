// Finds tables by data path, keeps the global constants and caches the tables read everywhere.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/BlockTypes.h"
#include "data/CommonValues.h"
#include "data/SpotRoom.h"
#include "engine/Renderer.h"
#include "framework/SerializedDictionary.h"
#include "framework/StaticInstance.h"

namespace Korvane {

class SpotListData;
class NpcPrefabData;
class BalanceData;
class PuzzleBlockTable;
class EnemyStateData;
class ItemTableData;
struct PuzzleBlockImageInfo;
struct EnemyStateInfo;
enum class AttackType : int;
enum class SkillType : int;

class DataManager : public Nuvio::StaticInstance<DataManager> {
public:
    enum class StatType : int {
        StaminaRecoveryRatio = 0,
        Block_Attack_Double = 1,
        Block_Item_Ratio = 2,
        Block_Item_PowerBlock_Ratio = 3,
        ItemSlotCountBase = 4,
    };

    static constexpr const char* commonPath = "Data/Common";
    static constexpr const char* spotListPath = "Data/SpotList";
    static constexpr const char* spotRoomPath = "Data/Spot_{0}";
    static constexpr const char* npcPrefabPath = "Data/NpcPrefabs";
    static constexpr const char* balancePath = "Data/BalanceData";
    static constexpr const char* puzzleBlockPath = "Data/PuzzleBlocks";
    static constexpr const char* enemyStatePath = "Data/EnemyStateInfo";
    static constexpr const char* itemTablePath = "Data/ItemTableData";

    DataManager();
    ~DataManager() override;

    // The table stored at `path`, after its OnLoad; nullptr, with an error naming the path, when none.
    template <typename T>
    static std::unique_ptr<T> Load(std::string_view path) {
        auto table = std::make_unique<T>();
        if (!table->LoadFrom(path)) return nullptr;
        table->OnLoad();
        return table;
    }

    // Leaving an expedition for the village releases the tables only the expedition reads, in this
    // order; the enemy list, the party lines and the missions stay loaded.
    static void UnloadExpeditionTables();

    const CommonValues& CommonValue() const { return _commonValues; }
    float Item(StatType type) const;

    SpotListData* GetSpotListData();
    // The spot's rooms, loaded afresh each call; the caller owns them.
    std::vector<SpotRoom> GetSpotRoomData(int spotid);
    std::string GetNpcPrefabPath(int id);
    BalanceData* GetBalanceData();

    PuzzleBlockTable* PuzzleBlock();
    // The pictures by block kind; nullptr when there is no block table.
    const Nuvio::SerializedDictionary<PuzzleBlockType, PuzzleBlockImageInfo>* PuzzleBlockImages();
    std::string GetPuzzleBlockImage(PuzzleBlockType type);
    Engine::Color GetPuzzleBlockColor(PuzzleBlockType type);

    EnemyStateData* GetEnemyStateData();
    const EnemyStateInfo* GetEnemyAttackState(AttackType type);
    const EnemyStateInfo* GetEnemySkillState(SkillType type);

    ItemTableData* ItemTable();

private:
    CommonValues _commonValues;
    std::unique_ptr<SpotListData> _spotListData;
    std::unique_ptr<NpcPrefabData> _npcPrefabData;
    std::unique_ptr<BalanceData> _balanceData;
    std::unique_ptr<PuzzleBlockTable> _puzzleBlockData;
    std::unique_ptr<EnemyStateData> _enemyStateData;
    std::unique_ptr<ItemTableData> _itemTable;
};

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::DataManager::StatType,
                   {"StaminaRecoveryRatio", Korvane::DataManager::StatType::StaminaRecoveryRatio},
                   {"Block_Attack_Double", Korvane::DataManager::StatType::Block_Attack_Double},
                   {"Block_Item_Ratio", Korvane::DataManager::StatType::Block_Item_Ratio},
                   {"Block_Item_PowerBlock_Ratio", Korvane::DataManager::StatType::Block_Item_PowerBlock_Ratio},
                   {"ItemSlotCountBase", Korvane::DataManager::StatType::ItemSlotCountBase})
