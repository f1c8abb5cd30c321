/*
 * Checks how DataManager finds, parses, keeps and reports its tables. A test writes table files
 * into temporary assets, creates the manager, then asks it through getters or calls the static
 * Load with a path that has no extension. The order matters for the common constants, which are
 * read while the manager is being created, so their file has to be written before CreateInstance.
 * A table that is missing or broken comes back as null, an empty value or defaults, with an error
 * in the fixture's log, which the tests search by text.
 */
#include <gtest/gtest.h>

#include "harness/FrameworkFixture.h"
#include "TempAssets.h"
#include "data/BalanceData.h"
#include "data/CommonData.h"
#include "data/DataManager.h"
#include "data/EnemyStateData.h"
#include "data/ItemTableData.h"
#include "data/PuzzleBlockTable.h"
#include "data/SpotListData.h"

using namespace Korvane;

namespace {

class DataManagerTest : public FrameworkFixture {
protected:
    // Built anew with the fixture object for each test. Files are written with their .csv or .json
    // ending, while the load paths leave it out.
    TempAssets assets;
};

} // namespace

TEST_F(DataManagerTest, KeepsTheCommonValuesFromCreation) {
    assets.Write("Data/Common.json", R"({"commonValues": {"staminaRecoveryRatio": 0.25, "useFever": true}})");
    // Has to follow the write above: without the file at this moment the manager would hold
    // defaults.
    auto* manager = DataManager::CreateInstance();
    EXPECT_FLOAT_EQ(manager->CommonValue().staminaRecoveryRatio, 0.25f);
    EXPECT_TRUE(manager->CommonValue().useFever);
    EXPECT_FLOAT_EQ(manager->CommonValue().cancelBlockRatio_Specific, 1.2f); // absent keys keep the defaults
    // The file may change afterwards; the constants are those read at creation.
    assets.Write("Data/Common.json", R"({"commonValues": {"staminaRecoveryRatio": 0.5}})");
    EXPECT_FLOAT_EQ(manager->CommonValue().staminaRecoveryRatio, 0.25f);
}

TEST_F(DataManagerTest, ItemStatsReadTheConstants) {
    assets.Write("Data/Common.json",
                 R"({"commonValues": {"staminaRecoveryRatio": 0.1, "itemRatio": 0.2, "powerBlockItemRatio": 0.3}})");
    auto* manager = DataManager::CreateInstance();
    using S = DataManager::StatType;
    struct Case {
        S type;
        float value;
    };
    // The three ratios set in the file differ from each other, so a stat wired to the wrong
    // constant would show. Block_Attack_Double and ItemSlotCountBase give 1 though the file sets
    // neither, and the cast numbers 9 and -1 give 0.
    const Case cases[] = {{S::StaminaRecoveryRatio, 0.1f}, {S::Block_Attack_Double, 1},   {S::Block_Item_Ratio, 0.2f},
                          {S::Block_Item_PowerBlock_Ratio, 0.3f}, {S::ItemSlotCountBase, 1}, {static_cast<S>(9), 0},
                          {static_cast<S>(-1), 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(manager->Item(c.type), c.value) << static_cast<int>(c.type);
}

TEST_F(DataManagerTest, MissingTablesAreErrorsNamingThePath) {
    auto* manager = DataManager::CreateInstance(); // no Common.json: defaults, and an error
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No data table at data path \"Data/Common\""));
    // The manager stays usable without its file: itemRatio holds its default of 0.05, not zero.
    EXPECT_FLOAT_EQ(manager->CommonValue().itemRatio, 0.05f);
    EXPECT_EQ(DataManager::Load<BalanceData>("Data/Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No data table at data path \"Data/Nowhere\""));
    // The getter gives null and adds a message of its own, apart from the one that names the path.
    EXPECT_EQ(manager->GetBalanceData(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "balance 정보가 없습니다."));
    // The spot number becomes part of the path, so 3 asks for Data/Spot_3. A missing room file
    // gives an empty list, not null.
    EXPECT_TRUE(manager->GetSpotRoomData(3).empty());
    EXPECT_TRUE(log.Contains("\"Data/Spot_3\""));
    EXPECT_EQ(manager->GetNpcPrefabPath(1), "");
    EXPECT_EQ(manager->ItemTable(), nullptr);
}

TEST_F(DataManagerTest, CachedTablesLoadOnceAndSpotRoomsEveryCall) {
    assets.Write("Data/BalanceData.csv", "id,npcHp\n1,2\n");
    assets.Write("Data/SpotList.csv", "id,name\n1,Spot/1/Name\n");
    assets.Write("Data/Spot_1.csv", "roomId,npcList,balanceId\n1,\"[10,11]\",1\n");
    auto* manager = DataManager::CreateInstance();
    BalanceData* balance = manager->GetBalanceData();
    ASSERT_NE(balance, nullptr);
    ASSERT_NE(balance->GetBalance(1), nullptr);
    EXPECT_FLOAT_EQ(balance->GetBalance(1)->npcHp, 2.0f);
    EXPECT_EQ(balance->GetBalance(2), nullptr);
    // Changing npcHp from 2 to 5 on disk tells a kept table from a reloaded one: the same pointer
    // and the old value 2 must come back.
    assets.Write("Data/BalanceData.csv", "id,npcHp\n1,5\n");
    EXPECT_EQ(manager->GetBalanceData(), balance);
    EXPECT_FLOAT_EQ(manager->GetBalanceData()->GetBalance(1)->npcHp, 2.0f);

    ASSERT_NE(manager->GetSpotListData(), nullptr);
    EXPECT_EQ(manager->GetSpotListData()->GetSpotData(1)->name, "Spot/1/Name");
    EXPECT_EQ(manager->GetSpotListData()->GetSpotData(2), nullptr);

    auto rooms = manager->GetSpotRoomData(1);
    ASSERT_EQ(rooms.size(), 1u);
    // The quotes in the file keep the comma of [10,11] inside one cell, which then becomes a list
    // of two numbers.
    EXPECT_EQ(rooms[0].npcList, (std::vector<int>{10, 11}));
    // Room files are not kept: this version has two rows, so the next call must return 2 rooms
    // where the last returned 1.
    assets.Write("Data/Spot_1.csv", "roomId,npcList,balanceId\n1,[],1\n2,[],1\n");
    EXPECT_EQ(manager->GetSpotRoomData(1).size(), 2u);
}

TEST_F(DataManagerTest, StoredTablesReadTheirJson) {
    // Item 301 has no price, so its default shows below. Its blockItemType is written hp_restore
    // and still matches HP_Restore, so case does not matter here.
    assets.Write("Data/ItemTableData.json", R"({"items": {
        "1": {"name": "Item/Coin/Name", "price": 5, "sellPrice": 2},
        "301": {"name": "Item/Potion/Name", "itemType": "ItemSlotItem", "blockItemType": "hp_restore"}}})");
    assets.Write("Data/PuzzleBlocks.json", R"({"blockImages": {"Shield": {"image": "Art/Blocks/Shield",
        "color": [0.04, 0.08, 0.12]}}, "hintEffect": "Effects/Hint"})");
    assets.Write("Data/EnemyStateInfo.json", R"({"attackStates": {"StrongAttack": {"name": "Enemy/Strong"}},
        "skillStates": {"빈대소환": {"name": "Enemy/Bedbug"}}})");
    auto* manager = DataManager::CreateInstance();
    ItemTableData* items = manager->ItemTable();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->GetItemPrice(1), 5);
    EXPECT_EQ(items->GetSellPrice(1), 2);
    EXPECT_EQ(items->GetItemPrice(301), 1); // the default price
    // An unknown id costs 0, while a listed item without a price costs 1. Null from GetItemInfo is
    // what tells a caller that the item does not exist.
    EXPECT_EQ(items->GetItemPrice(999), 0);
    EXPECT_EQ(items->GetSellPrice(999), 0);
    EXPECT_EQ(items->GetItemInfo(999), nullptr);
    EXPECT_EQ(items->GetItemInfo(301)->itemType, ItemType::ItemSlotItem);
    EXPECT_EQ(items->GetItemInfo(301)->blockItemType, ItemBlockType::HP_Restore);

    EXPECT_EQ(manager->GetPuzzleBlockImage(PuzzleBlockType::Shield), "Art/Blocks/Shield");
    EXPECT_EQ(manager->GetPuzzleBlockImage(PuzzleBlockType::Grape), "");
    // Channels are scaled by 255 and rounded to the nearest number: 0.04 gives 10.2 and so 10,
    // 0.08 gives 20.4 and so 20, 0.12 gives 30.6 and so 31, where cutting off would give 30. Alpha
    // is not in the file and becomes 255.
    EXPECT_EQ(manager->GetPuzzleBlockColor(PuzzleBlockType::Shield), (Engine::Color{10, 20, 31, 255}));
    EXPECT_EQ(manager->PuzzleBlock()->hintEffect, "Effects/Hint");

    ASSERT_NE(manager->GetEnemyAttackState(AttackType::StrongAttack), nullptr);
    EXPECT_EQ(manager->GetEnemyAttackState(AttackType::StrongAttack)->name, "Enemy/Strong");
    EXPECT_EQ(manager->GetEnemyAttackState(AttackType::NormalAttack), nullptr);
    EXPECT_EQ(manager->GetEnemySkillState(SkillType::빈대소환)->name, "Enemy/Bedbug");
    // Misses such as item 999 or the Grape image must not warn.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(DataManagerTest, BrokenStoredTablesReportTheirPlace) {
    struct Case {
        std::string json, message;
    };
    const Case cases[] = {
        {"{\n  \"items\": {\n    \"1\": {\"price\": 1,}\n  }\n}", "Data/ItemTableData.json line 3, column 22: not valid JSON"},
        {R"({"items": {"x": {}}})", "Data/ItemTableData.json: items.x: 'x' is not a whole number in range"},
        {R"({"items": {"1": {"price": "cheap"}}})", "Data/ItemTableData.json: items.1: price: expected a whole number"},
        {R"({"items": [1, 2]})", "items: expected an object keyed by id or name"},
    };
    for (const auto& c : cases) {
        // Otherwise a message left by an earlier case could satisfy the search for this one.
        log.Clear();
        assets.Write("Data/ItemTableData.json", c.json);
        EXPECT_EQ(DataManager::Load<ItemTableData>("Data/ItemTableData"), nullptr) << c.json;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.message)) << c.message << "\n" << (log.Lines().empty() ? "" : log.Lines()[0].text);
    }
}
