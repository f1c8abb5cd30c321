// The village shop's restock by play day and buying, with its guards against free goods.
#include "MissionFixture.h"
#include "data/OutgameShopData.h"
#include "progression/MissionRules.h"
#include "progression/VillageShopTrade.h"

using namespace Korvane;

// Checks how the village shop fills its shelves and sells from them. The two tables written in
// SetUp give the goods by level section and by spot; DoStock fills the shop from them at once,
// while OpenShop does so only when the play day calls for it. Buy then moves goods and coins,
// reports to the missions and saves. The products live in the profile's villageShop, so the tests
// change and read them there.
class VillageShopTradeTest : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        // The second row is faulty on two counts: its rare ore 4242 is no known item, and its
        // normal count runs from 5 down to 3.
        assets.Write("Data/OutgameShopData_NormalItems.csv",
                     "levelSectionMin,levelSectionMax,normalFoodItemId,normalOreItemId,highRankFoodItemId,"
                     "highRankOreItemId,normalItemCountMin,normalItemCountMax,highRankItemCountMin,highRankItemCountMax,"
                     "stockPeriod\n"
                     "1,9,200,100,201,101,80,150,15,30,2\n"
                     "10,19,200,100,201,4242,5,3,15,30,2\n");
        // Spot 2 has an empty list and spot 3 offers only the battle item 500, so neither can
        // stock a rare product.
        assets.Write("Data/OutgameShopData_RareItems.csv", "spot,itemList,countMin,countMax\n"
                                                           "1,\"[1000]\",1,3\n"
                                                           "2,\"[]\",1,3\n"
                                                           "3,\"[500]\",1,3\n");
    }
    static VillageShop& Shop() { return Data().villageShop; }
};

TEST_F(VillageShopTradeTest, FirstVisitRestocksOnDayOneAndSaves) {
    ASSERT_TRUE(VillageShopTrade::NeedsStock(Data()));
    VillageShopTrade::OpenShop(Data());
    EXPECT_EQ(static_cast<std::uint32_t>(Shop().receiptDate), 1u);
    const std::uint32_t next = Shop().nextReceiptDate;
    // Opened on day 1, the next delivery falls one to three days later, never on the same day. The
    // exact day is random, so only its limits are checked.
    EXPECT_GE(next, 2u);
    EXPECT_LE(next, 4u);
    EXPECT_EQ(Shop().normalFood.state, VillageShopItemState::InStock);
    EXPECT_EQ(static_cast<int>(Shop().normalFood.id), 200);
    EXPECT_GE(static_cast<int>(Shop().normalFood.count), 80);
    EXPECT_LE(static_cast<int>(Shop().highRankOre.count), 30);
    EXPECT_EQ(static_cast<int>(Shop().rareItem.id), 1000);
    // Item 101 has price 0 in this table: not stocked, so never sold for nothing.
    EXPECT_EQ(Shop().highRankOre.state, VillageShopItemState::NoMoreSell);
    // Nothing in the test saves, so the reloaded shop proves that OpenShop did. Otherwise loading
    // again would bring a new random stock.
    auto back = Reloaded();
    EXPECT_EQ(static_cast<std::uint32_t>(back->villageShop.nextReceiptDate), next);
    EXPECT_EQ(static_cast<int>(back->villageShop.rareItem.id), 1000);
    EXPECT_FALSE(VillageShopTrade::NeedsStock(Data()));
    EXPECT_GE(VillageShopTrade::DaysToNextStock(Data()), 1);
}

TEST_F(VillageShopTradeTest, NoRowsMeanSoldOutAndNotInStock) {
    // Level 50 lies past both sections, 1 to 9 and 10 to 19, and spot 4 has no rare row. All five
    // levels are raised because the lowest one picks the row.
    Data().boomerangBlockLevel = 50;
    Data().cannonBlockLevel = 50;
    Data().shieldBlockLevel = 50;
    Data().pickaxBlockLevel = 50;
    Data().grapeBlockLevel = 50;
    Data().spotProgress = 4;
    VillageShopTrade::DoStock(Data());
    EXPECT_TRUE(VillageShopTrade::AllNormalSoldOut(Shop()));
    // The two kinds end in different states: normal goods without a row count as sold out, the
    // rare one as not in stock.
    EXPECT_EQ(Shop().rareItem.state, VillageShopItemState::NotInStock);
}

// An empty rare list, a battle item and an unknown id are never stocked; a range given upside
// down is read from its lower end.
TEST_F(VillageShopTradeTest, BadRowsStockNothingOfThatProduct) {
    struct Case {
        int spot;
    } spots[] = {{2}, {3}};
    for (const auto& c : spots) {
        Data().spotProgress = c.spot;
        VillageShopTrade::DoStock(Data());
        EXPECT_EQ(Shop().rareItem.state, VillageShopItemState::NotInStock) << c.spot;
        EXPECT_FALSE(VillageShopTrade::IsForSale(Shop().rareItem));
    }
    Data().boomerangBlockLevel = 12; // lowest level 1 still: raise them all
    Data().cannonBlockLevel = 12;
    Data().shieldBlockLevel = 12;
    Data().pickaxBlockLevel = 12;
    Data().grapeBlockLevel = 12;
    // Level 12 now selects the row 10 to 19, whose upside-down range of 5 to 3 gives exactly 5.
    VillageShopTrade::DoStock(Data());
    EXPECT_EQ(static_cast<int>(Shop().normalFood.count), 5);
    EXPECT_EQ(Shop().highRankOre.state, VillageShopItemState::NoMoreSell);
    EXPECT_TRUE(log.Contains("item 4242 is not a resource with a price"));
}

TEST_F(VillageShopTradeTest, BuyingSpendsCoinsAndCountsForMissions) {
    VillageShopTrade::DoStock(Data());
    // Held before buying, since a purchase is reported to the missions as ore gained.
    Hold(0, 103, 0); // ore gained
    // A reference into the shop, so Buy changes the stored product and the checks below see it.
    auto& ore = Shop().normalOre;
    const int stock = ore.count;
    const int coins = Data().GetItemCount(Inventory::Item_Coin);
    EXPECT_EQ(VillageShopTrade::Buy(Data(), ore, 3), VillageShopTrade::BuyResult::Bought);
    EXPECT_EQ(static_cast<int>(ore.count), stock - 3);
    // Three pieces at 10 coins each cost 30.
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Coin), coins - 30);
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Stone), 603);
    EXPECT_EQ(static_cast<std::uint32_t>(Slot(0).value1), 3u);
    EXPECT_EQ(static_cast<int>(Reloaded()->villageShop.normalOre.count), stock - 3);
    // The whole stock: sold out until the next restock.
    EXPECT_EQ(VillageShopTrade::Buy(Data(), ore, stock - 3), VillageShopTrade::BuyResult::Bought);
    // Buying the rest brings the count to 0, which changes the state too, so the next purchase is
    // refused as NotForSale and not for lack of stock.
    EXPECT_EQ(ore.state, VillageShopItemState::NoMoreSell);
    EXPECT_EQ(VillageShopTrade::Buy(Data(), ore, 1), VillageShopTrade::BuyResult::NotForSale);
}

TEST_F(VillageShopTradeTest, RefusedPurchasesChangeNothing) {
    VillageShopTrade::DoStock(Data());
    auto& food = Shop().normalFood;
    const int stock = food.count;
    // Leaves exactly 20 coins, too few for three pieces of food at 10 each.
    Data().DecreaseItem(Inventory::Item_Coin, Data().GetItemCount(Inventory::Item_Coin) - 20);
    struct Case {
        int count;
        VillageShopTrade::BuyResult result;
    } cases[] = {{0, VillageShopTrade::BuyResult::NothingChosen},
                 {-4, VillageShopTrade::BuyResult::NothingChosen},
                 {stock + 1, VillageShopTrade::BuyResult::NotEnoughStock},
                 {3, VillageShopTrade::BuyResult::NotEnoughCoins}};
    // The checks run in a fixed order: stock + 1 would also cost far more than 20 coins, yet the
    // answer is NotEnoughStock, so stock is tested before coins.
    for (const auto& c : cases) EXPECT_EQ(VillageShopTrade::Buy(Data(), food, c.count), c.result) << c.count;
    EXPECT_EQ(static_cast<int>(food.count), stock);
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Coin), 20);
    // A stored product whose price became 0 is not for sale either.
    VillageShopStockItem free(101, 10, VillageShopItemState::InStock);
    // The product is marked as in stock with 10 pieces, so only its price of 0 can cause the
    // refusal. Without that check the goods would be free.
    EXPECT_EQ(VillageShopTrade::Buy(Data(), free, 1), VillageShopTrade::BuyResult::NotForSale);
}

TEST_F(VillageShopTradeTest, SliderSnapsOnlyBelowTheCoins) {
    // The snap point is the whole number of pieces the coins pay for, 25 / 10 giving 2, but only
    // when the coins exceed the price. Otherwise it is -1, and a price of 0 or less gives -1 as
    // well, so nothing is divided by zero.
    struct Case {
        int coins, price, snap;
    } cases[] = {{100, 10, 10}, {10, 10, -1}, {5, 10, -1}, {100, 0, -1}, {100, -3, -1}, {25, 10, 2}};
    for (const auto& c : cases) EXPECT_EQ(VillageShopTrade::SnapCount(c.coins, c.price), c.snap) << c.coins << "/" << c.price;
    // Exactly the price in coins: no snap point, yet one can be bought.
    VillageShopTrade::DoStock(Data());
    // Leaves 10 coins, the case where SnapCount answers -1 although one piece is affordable. Buy
    // must not rely on the snap point.
    Data().DecreaseItem(Inventory::Item_Coin, Data().GetItemCount(Inventory::Item_Coin) - 10);
    EXPECT_EQ(VillageShopTrade::Buy(Data(), Shop().normalFood, 1), VillageShopTrade::BuyResult::Bought);
}

TEST_F(VillageShopTradeTest, RestocksAgainOnlyFromTheNextReceiptDay) {
    VillageShopTrade::OpenShop(Data());
    const std::uint32_t next = Shop().nextReceiptDate;
    // A count of 1 lies below the row's minimum of 80, so it serves as a mark: it survives as long
    // as no restock happens.
    Shop().normalFood.count = 1;
    Data().playDate = next - 1;
    VillageShopTrade::OpenShop(Data());
    EXPECT_EQ(static_cast<int>(Shop().normalFood.count), 1);
    // The receipt day itself already counts. The shop restocks on it and records it as the new
    // receiptDate.
    Data().playDate = next;
    VillageShopTrade::OpenShop(Data());
    EXPECT_GE(static_cast<int>(Shop().normalFood.count), 80);
    EXPECT_EQ(static_cast<std::uint32_t>(Shop().receiptDate), next);
}
