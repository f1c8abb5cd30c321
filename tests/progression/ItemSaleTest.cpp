// Selling from the inventory: the sale window's bonus against the information panel's plain
// price, and every refusal leaving the inventory and the save untouched.
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "data/DataManager.h"
#include "progression/ItemSale.h"

using namespace Korvane;

namespace {

// The expected numbers in these tests start from the profile the base fixture leaves: 20000 coins
// and 600 each of items 100 and 200. The mastery table and the data manager are added on top, so a
// sale has both a price and a bonus to read.
class ItemSaleTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        assets.Write("Data/ItemTableData.json",
                     R"({"items": {"1": {"sellPrice": 1}, "100": {"sellPrice": 10}, "200": {"sellPrice": 0},
                                   "1000": {"sellPrice": 2000000000}}})");
        assets.Write("Data/MasteryData.csv",
                     "type,level,value,itemId_01,itemCount_01,itemId_02,itemCount_02,requireMasteryLevel\n"
                     "IncreaseCoinSell,0,0,0,0,0,0,0\nIncreaseCoinSell,1,0.15,0,0,0,0,0\n");
        DataManager::CreateInstance();
        mastery = MasteryData::Load();
        // Level 1 reads the 0.15 row. Level 0 has value 0 and would make the two ways of selling
        // pay the same.
        Data().mastery.SetMasteryLevel(MasteryType::IncreaseCoinSell, 1);
        sales.clear();
        // The hook is static and the lambda holds this fixture, so TearDown has to clear it before
        // the fixture is destroyed.
        ItemSale::reportItemSale = [this](int id, int count) { sales.emplace_back(id, count); };
    }
    void TearDown() override {
        ItemSale::reportItemSale = nullptr;
        Nuvio::StaticInstanceRegistry::DestroyAll();
        ProgressionFixture::TearDown();
    }
    std::unique_ptr<MasteryData> mastery;
    std::vector<std::pair<int, int>> sales;
};

} // namespace

TEST_F(ItemSaleTest, TheSaleWindowAddsTheBonusAndReportsTheSaleTheInfoPanelDoesNeither) {
    // 3 stones at 10 give 30, and 30 x 0.15 = 4.5 is cut to 4.
    EXPECT_EQ(ItemSale::SellItem(Data(), Inventory::Item_Stone, 3, mastery.get()).coins, 34) << "30 + 4";
    EXPECT_EQ(ItemSale::SellFromInfo(Data(), Inventory::Item_Stone, 3).coins, 30);
    // Both sales together: 20000 + 34 + 30 = 20064 coins, and 600 - 3 - 3 = 594 stones.
    EXPECT_EQ(Items(Data()), (std::map<int, int>{{1, 20064}, {100, 594}, {200, 600}}));
    // Two sales were made but one pair is recorded, which shows the panel's sale stays unreported.
    EXPECT_EQ(sales, (std::vector<std::pair<int, int>>{{100, 3}}));
    auto stored = Reloaded();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(Items(*stored), Items(Data()));
}

TEST_F(ItemSaleTest, RefusedSalesChangeNothing) {
    struct Case {
        const char* what;
        int itemID, count;
        ItemSale::Refusal refusal;
    } cases[] = {
        {"nothing", Inventory::Item_Stone, 0, ItemSale::Refusal::NothingToSell},
        {"a negative count", Inventory::Item_Stone, -5, ItemSale::Refusal::NothingToSell},
        {"more than held", Inventory::Item_Stone, 601, ItemSale::Refusal::MoreThanHeld},
        {"coins for coins", Inventory::Item_Coin, 10, ItemSale::Refusal::NotSellable},
        {"no sell price", Inventory::Item_Grape, 10, ItemSale::Refusal::NotSellable},
        {"not in the table", 4242, 1, ItemSale::Refusal::NotSellable},
    };
    Data().IncreaseItem(4242, 1, true);
    // Saved first, so that the record kept for comparison already holds the current state and a
    // later difference can only come from a sale.
    GameSave::SaveCurrentUserPlayData();
    const std::string before = StoredRecord();
    const auto items = Items(Data());
    for (const Case& c : cases) {
        EXPECT_EQ(ItemSale::SellItem(Data(), c.itemID, c.count, mastery.get()).refusal, c.refusal) << c.what;
        EXPECT_EQ(ItemSale::SellFromInfo(Data(), c.itemID, c.count).refusal, c.refusal) << c.what;
    }
    EXPECT_EQ(Items(Data()), items);
    EXPECT_EQ(StoredRecord(), before);
    EXPECT_TRUE(sales.empty());
}

// 3 pearls at 2,000,000,000 each would wrap a 32-bit price round to a negative number.
TEST_F(ItemSaleTest, AHugeSaleStopsAtTheLargestCountInsteadOfWrapping) {
    Data().IncreaseItem(Inventory::Item_Pearl, 3, true);
    // Empties the coins, so the balance afterwards is exactly what the sale paid. The full price
    // would be 6,000,000,000, above INT_MAX (2,147,483,647).
    Data().DecreaseItem(Inventory::Item_Coin, 20000);
    const auto result = ItemSale::SellItem(Data(), Inventory::Item_Pearl, 3, mastery.get());
    EXPECT_EQ(result.coins, INT_MAX);
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Coin), INT_MAX);
}

TEST_F(ItemSaleTest, SlotItemsAndUnlistedItemsNeverEnter) {
    assets.Write("Data/ItemTableData.json", R"({"items": {"1": {}, "500": {"itemType": "ItemSlotItem"}}})");
    // The manager made in SetUp belongs to the earlier table, so it is destroyed and created again
    // over the new one.
    Nuvio::StaticInstanceRegistry::DestroyAll();
    DataManager::CreateInstance();
    log.Clear();
    Data().IncreaseItem(500, 2, true);
    Data().IncreaseItem(4242, 3, true);
    EXPECT_EQ(Data().GetItemCount(500), 0);
    EXPECT_EQ(Data().GetItemCount(4242), 0);
    // The refused id is named in the error, so a wrong id in the data can be traced.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "잘못된 아이템 : 4242"));
}
