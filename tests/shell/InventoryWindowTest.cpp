// The village's pack: the inventory window by category, the sale window with its mastery bonus,
// and the information window that the header's counters open; sales are stored across a restart.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "data/DataManager.h"
#include "data/ItemTableData.h"
#include "engine/ui/Button.h"
#include "shell/VillageUI.h"
#include "shell/inventory/InventoryUI.h"
#include "shell/inventory/ItemInfoUI.h"
#include "shell/inventory/ItemSellUI.h"

using namespace Korvane;

// Plays the village's item windows through their buttons and sliders and checks the play data that
// comes out. A test enters the village with a new profile, opens a window, acts on it and compares
// item counts with the profile's starting amounts. Data() goes through the current play data
// pointer on each call, so it can be used again after a restart without keeping a reference to the
// old object. Prices are read from the item table, so the expected coins follow the data.
class InventoryWindowTest : public ShellFixture {
protected:
    void Enter() {
        Boot();
        CreateProfile("Aria");
        ASSERT_NE(Window<VillageUI>(), nullptr);
    }
    static UserPlayData& Data() { return *GameSave::CurrentPlayData; }
    static int SellPrice(int id) { return DataManager::Instance->ItemTable()->GetSellPrice(id); }
};

TEST_F(InventoryWindowTest, ThePackListsEveryItemByCategoryAndFollowsTheCounts) {
    Enter();
    Data().IncreaseItem(1003, 2, true);
    Data().IncreaseItem(Inventory::Item_Pearl, 1, true);
    // Not in the item table: a gain of it is refused, but one already in a stored inventory (from
    // a table that has since lost the row) is kept and listed, never sold.
    Data().inventory.items[4242] = 1;
    Click("InventoryButton");
    auto* pack = Window<InventoryUI>();
    ASSERT_NE(pack, nullptr);
    // The order is not by id: 1000 stands before 100, and the id without a table row comes last.
    EXPECT_EQ(pack->Listed(), (std::vector<int>{1, 1000, 100, 200, 1003, 4242}));
    EXPECT_EQ(pack->SelectedItem(), 1) << "the first listed item is selected";
    EXPECT_EQ(TextOf("detailName"), L("Item/Name_1"));
    EXPECT_FALSE(Find<Engine::Button>("SellButton_1")->IsInteractable()) << "coins are not sold";
    EXPECT_TRUE(Find<Engine::Button>("SellButton_100")->IsInteractable());
    EXPECT_FALSE(Find<Engine::Button>("SellButton_4242")->IsInteractable());
    EXPECT_EQ(Nuvio::UIProbe::TextOf("InventoryUIItem_4242").value_or(""), Engine::TextFormat::Of(L("Village/InventoryUI/Unknown"), 4242));

    Data().DecreaseItem(1003, 2);
    // The change is made in the play data, not in the window, so the open list needs frames to
    // catch up with it.
    Frames(2);
    EXPECT_EQ(pack->Listed(), (std::vector<int>{1, 1000, 100, 200, 4242})) << "refreshed on the change";
    EXPECT_EQ(Window<VillageUI>()->bottomCanvas->renderLayer, "Default") << "the pack covers the menu bar";
    Back();
    EXPECT_EQ(Window<InventoryUI>(), nullptr);
}

TEST_F(InventoryWindowTest, TheSaleWindowSellsTheChosenCountWithTheMasteryBonusAndIsStored) {
    Enter();
    Data().mastery.SetMasteryLevel(MasteryType::IncreaseCoinSell, 1);
    Click("InventoryButton");
    Click("SellButton_100");
    auto* sale = Window<ItemSellUI>();
    ASSERT_NE(sale, nullptr);
    EXPECT_FALSE(sale->Section().sellButton->IsInteractable()) << "nothing chosen yet";
    sale->Section().sellSlider->SetValue(10);
    const int plain = 10 * SellPrice(100);
    EXPECT_EQ(TextOf("textSellCount"), "x10");
    ASSERT_TRUE(sale->Section().sellButton->IsInteractable());
    Click("sellButton");
    // Despite its name this is the whole amount received. The extra is cut to a whole coin: at a
    // price of 3, plain is 30, 5 % of it is 1.5, and 31 coins come in. The 1e-9 keeps an extra
    // that should be whole from being cut one too low by rounding.
    const int bonus = plain + static_cast<int>(0.05 * plain + 1e-9); // IncreaseCoinSell level 1 is 0.05
    // The profile starts with 600, and the slider chose 10 of them.
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Stone), 590);
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Coin), 20000 + bonus);
    EXPECT_NE(Window<ItemSellUI>(), nullptr) << "some ore is left: the window shows it again";

    // The test makes no save call of its own, so the counts read after this must come from what
    // the program stored.
    Restart();
    Click("StartButton");
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Stone), 590);
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Coin), 20000 + bonus);
}

TEST_F(InventoryWindowTest, TheHeaderCountersOpenTheInformationWindowWhichSellsAtThePlainPrice) {
    Enter();
    Click("CoinChip");
    auto* info = Window<ItemInfoUI>();
    ASSERT_NE(info, nullptr);
    // The counter shortens 20000 to thousands with two decimals.
    EXPECT_EQ(TextOf("textCount"), "x20.00K");
    EXPECT_FALSE(info->Section().sellSection->IsVisible()) << "coins are not sold";
    Back();
    Click("FoodChip");
    // Looked up again, because the earlier pointer belonged to the window opened for the coins.
    info = Window<ItemInfoUI>();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->Section().sellSection->IsVisible());
    // 600 is the whole starting stock, so the sale leaves a count of exactly 0.
    info->Section().sellSlider->SetValue(600);
    Click("sellButton");
    EXPECT_EQ(Window<ItemInfoUI>(), nullptr) << "a sale closes it";
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Grape), 0);
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Coin), 20000 + 600 * SellPrice(200));
}
