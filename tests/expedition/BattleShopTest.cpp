// The expedition shop on a real spot-1 board and the battle's item slots: a purchase takes the
// price from the tapped block and gives the good; a refused purchase changes nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BattleAutoRun.h"
#include "battle/BattleController.h"
#include "battle/BattleInfo.h"
#include "data/IngameShopItems.h"
#include "engine/Random.h"
#include "engine/ui/Localization.h"
#include "expedition/BattleEventRoom.h"
#include "expedition/BattleShop.h"
#include "expedition/BattleShopUI.h"
#include "framework/ui/UIManager.h"
#include "SpotRunFixture.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"

using namespace Korvane;

namespace {

// Each test starts with one shop built on the run's own board and item slots. `shop` and `slots`
// both refer into that run, so neither may be used once the run is gone.
class BattleShopTest : public SpotRunFixture {
protected:
    void SetUp() override {
        SpotRunFixture::SetUp();
        // A failed assertion in the base SetUp leaves only that function, so without this check
        // the next line would go through a null `battle`.
        if (HasFatalFailure()) return;
        slots = &battle->items.itemSlot;
        slots->Init(0); // one open slot, four locked
        shop = std::make_unique<BattleShop>(run->Board(), slots);
        // The fixed seed keeps the three goods and their prices the same from run to run.
        Engine::Random random(7);
        shop->SetShopID(battle->battleInfo->spotData.ingame_shop_id, random);
        ASSERT_EQ(shop->Items().size(), 3u);
    }
    void TearDown() override {
        // The shop was given the run's board and slots, so it goes before the base class destroys
        // the run.
        shop.reset();
        SpotRunFixture::TearDown();
    }
    // Every block of the price kind gets `power`; answers one of them.
    PuzzleBlock* SetPriceBlocks(PuzzleBlockType type, int power) {
        // Stays null when the board holds no block of that kind. Otherwise it ends as the last
        // match in grid order.
        PuzzleBlock* one = nullptr;
        for (PuzzleBlock* block : run->Board()->Grid())
            if (block && block->BlockType == type) {
                block->SetPower(power, false);
                one = block;
            }
        return one;
    }
    std::vector<int> Powers() const {
        std::vector<int> powers;
        // An empty cell counts as 0 instead of being skipped, so two snapshots compare cell by
        // cell.
        for (PuzzleBlock* block : run->Board()->Grid()) powers.push_back(block ? block->Power : 0);
        return powers;
    }
    ItemSlot* slots = nullptr;
    std::unique_ptr<BattleShop> shop;
};

TEST_F(BattleShopTest, APurchasePaysWithTheTappedBlockAndGivesTheGood) {
    for (int i = 0; i < 3; ++i) {
        const BattleShopItem& offer = shop->Items()[static_cast<size_t>(i)];
        ASSERT_TRUE(offer.ItemInfo);
        // A copy, so the checks after the sale don't depend on what buying does to the offer.
        const IngameShopItem item = *offer.ItemInfo;
        SetPriceBlocks(item.priceBlock, 1);
        PuzzleBlock* payer = SetPriceBlocks(item.priceBlock, 1);
        ASSERT_NE(payer, nullptr);
        // Two above the price leaves 2 after paying. The other blocks of the kind stand at 1, and
        // 1 is also what a fully spent block keeps, so 2 can only come from a plain subtraction.
        payer->SetPower(offer._curPrice + 2, false);
        // Emptied for each offer, since the check below looks for the new item in slot 0, which an
        // earlier purchase may have filled.
        slots->Init(0);
        const int unlocked = slots->UnlockedCount();
        // A purchase takes two steps: the click only marks the offer as waiting, and the chosen
        // block pays for it in OnSelectPrice.
        ASSERT_TRUE(shop->OnClickItem(i)) << shop->message;
        EXPECT_EQ(shop->WaitingIndex(), i);
        shop->OnSelectPrice(payer);
        EXPECT_EQ(payer->Power, 2);
        EXPECT_TRUE(shop->Items()[static_cast<size_t>(i)].SoldOut());
        EXPECT_EQ(shop->WaitingIndex(), -1);
        if (item.itemType == IngameShopItemType::아이템슬롯확장)
            EXPECT_EQ(slots->UnlockedCount(), unlocked + 1);
        else
            EXPECT_EQ(slots->slots[0].ItemType, IngameShopItems::ToItemBlockType(item.itemType));
        // A sold offer cannot be bought again.
        EXPECT_FALSE(shop->OnClickItem(i));
    }
}

TEST_F(BattleShopTest, PayingTheWholePowerLeavesOne) {
    const BattleShopItem& offer = shop->Items()[0];
    ASSERT_TRUE(offer.ItemInfo);
    // Power equal to the price is enough. A price of 8 paid from a block of 8 would leave 0, but
    // the block stays at 1.
    PuzzleBlock* payer = SetPriceBlocks(offer.ItemInfo->priceBlock, offer._curPrice);
    ASSERT_TRUE(shop->OnClickItem(0)) << shop->message;
    shop->OnSelectPrice(payer);
    EXPECT_EQ(payer->Power, 1);
}

TEST_F(BattleShopTest, ARefusedPurchaseChangesNothing) {
    const BattleShopItem& offer = shop->Items()[0];
    ASSERT_TRUE(offer.ItemInfo);
    // Every block that could pay is one short, so the click itself is refused and no offer is left
    // waiting.
    SetPriceBlocks(offer.ItemInfo->priceBlock, offer._curPrice - 1);
    const std::vector<int> before = Powers();
    // Copied by value, so it still holds the old slots if the click changes the live ones.
    const auto slotsBefore = slots->slots;
    EXPECT_FALSE(shop->OnClickItem(0));
    EXPECT_EQ(shop->message, Engine::Localization::Get("Event/Shop/NotEnoughBlock"));
    EXPECT_EQ(shop->WaitingIndex(), -1);
    EXPECT_EQ(Powers(), before);
    for (size_t s = 0; s < slotsBefore.size(); ++s) {
        EXPECT_EQ(slots->slots[s].ItemType, slotsBefore[s].ItemType);
        EXPECT_EQ(slots->slots[s].IsLock, slotsBefore[s].IsLock);
    }
    EXPECT_FALSE(shop->Items()[0].SoldOut());
}

TEST_F(BattleShopTest, FullOrOpenSlotsRefuseWithTheirMessageAndKeepAWaitingPayment) {
    // Every slot open and full: neither a battle item nor the slot expansion can be bought.
    slots->Init(5);
    for (int s = 0; s < ItemSlot::SlotCount; ++s) ASSERT_TRUE(slots->AddItem(ItemBlockType::Fire));
    for (int i = 0; i < 3; ++i) {
        const BattleShopItem& offer = shop->Items()[static_cast<size_t>(i)];
        // High power on the price blocks rules out the price as the reason for the refusal.
        SetPriceBlocks(offer.ItemInfo->priceBlock, 99);
        EXPECT_FALSE(shop->OnClickItem(i));
        EXPECT_EQ(shop->message, Engine::Localization::Get(offer.ItemInfo->itemType == IngameShopItemType::아이템슬롯확장
                                                               ? "Event/Shop/NoUnlockedSlot"
                                                               : "Event/Shop/NoEmptySlot"));
    }
    // One free slot: the first offer waits for payment; a refused second tap leaves it waiting.
    slots->Discard(0);
    // Slot 0 is now free and slot 4 locked and empty, so the first offer can be bought whether it
    // is a battle item or the slot expansion.
    slots->slots[4].IsLock = true;
    slots->Discard(4);
    ASSERT_TRUE(shop->OnClickItem(0)) << shop->message;
    SetPriceBlocks(shop->Items()[1].ItemInfo->priceBlock, 1);
    // The second offer's blocks now hold 1, so the drawn price decides whether this click is
    // refused. Only a refusal has to leave offer 0 waiting.
    if (!shop->OnClickItem(1)) {
        EXPECT_EQ(shop->WaitingIndex(), 0);
    }
    shop->Close();
    EXPECT_EQ(shop->WaitingIndex(), -1);
}

// The shop room's script opens the window with its three goods; leaving ends the room once.
TEST_F(BattleShopTest, TheShopRoomOpensTheWindowAndLeavingEndsTheRoomOnce) {
    auto* ui = Nuvio::UIManager::Load();
    ASSERT_NE(ui, nullptr);
    BattleEventRoom& room = BattleEventRoom::Install(*battle);
    BattleShopUI::Install(room);
    int clears = 0;
    // Counts each change into ClearRoom, so a room that ended twice would show as 2.
    battle->OnBattleStateChange.Subscribe([&clears](BattleState, BattleState next) { clears += next == BattleState::ClearRoom; });
    battle->StartRoom(RoomType::Shop);
    // Next is pressed only while the script runs, and five times at most, so a script that never
    // reaches the shop fails the test instead of hanging it.
    for (int i = 0; i < 5 && room.Running(); ++i) room.OnClickNext();
    for (int i = 0; i < 60; ++i) Frame();
    auto* window = ui->GetUI<BattleShopUI>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->Shop(), nullptr);
    EXPECT_EQ(window->Shop()->Items().size(), 3u);
    EXPECT_EQ(battle->CurBattleState, BattleState::PlayRoom);
    ui->CloseUI(window);
    window->OnBackButton(); // a second close on the way out
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(battle->CurBattleState, BattleState::Map);
    // Dropped before teardown, so nothing can call the hook while the run is taken apart.
    battle->openRoomWindow = nullptr;
}

} // namespace

namespace {

// The price never reaches the upper bound; equal or reversed bounds ask the lower one.
TEST(BattleShopPriceTest, ThePriceStaysBelowTheUpperBound) {
    struct Case {
        int min, max, lowest, highest;
    };
    for (const Case c : {Case{8, 12, 8, 11}, Case{10, 10, 10, 10}, Case{12, 8, 12, 12}}) {
        IngameShopItem item;
        item.pricePowerMin = c.min;
        item.pricePowerMax = c.max;
        // With bounds 8 and 12 only 8, 9, 10 and 11 may come up. 400 draws from a fixed seed are
        // ample to meet both ends of so small a range.
        Engine::Random random(3);
        // Both start outside the possible prices, so the first draw replaces them.
        int lowest = 1000, highest = -1;
        for (int i = 0; i < 400; ++i) {
            const int price = BattleShop::DrawPrice(item, random);
            lowest = std::min(lowest, price);
            highest = std::max(highest, price);
        }
        EXPECT_EQ(lowest, c.lowest) << c.min << ".." << c.max;
        EXPECT_EQ(highest, c.highest) << c.min << ".." << c.max;
    }
}

} // namespace
