// The village's level-up window on the real tables: the seven entries, the detail panel's costs
// and gains, the level-up stored across a restart, the not-enough and max-level states, and the
// close button and the back key releasing the menu bar.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "data/HPLevelData.h"
#include "engine/ui/Button.h"
#include "shell/VillageUI.h"
#include "shell/levelup/BlockLevelUpUI.h"

using namespace Korvane;

// Drives the level-up window from the menu bar and checks the detail panel, the play data and the
// menu bar after each step. The costs and stats come from the HP table, while the starting 20000
// coins are written out, so a changed table moves the expected values but a changed starting
// amount does not. Two tests call the panel's operation directly, past a button that is off or
// hidden, to show that the operation checks its own conditions. Levels and coins are compared
// after a refusal as well as after a success.
class LevelUpWindowTest : public ShellFixture {
protected:
    // Call it with the window closed: the same menu button pressed while it is open closes it.
    void OpenWindow() {
        Click("LevelUpButton");
        ASSERT_NE(Window<BlockLevelUpUI>(), nullptr);
    }
    static UserPlayData& Data() { return *GameSave::CurrentPlayData; }
    // The panel's button and the menu bar's differ only in the case of the first letter,
    // levelUpButton and LevelUpButton. It is looked up on each call, so no pointer is kept over a
    // restart.
    Engine::Button* LevelUpButton() { return Find<Engine::Button>("levelUpButton"); }
};

TEST_F(LevelUpWindowTest, ALevelUpInTheWindowSpendsTheRowShowsTheNextAndIsStoredAcrossARestart) {
    Boot();
    CreateProfile("Aria");
    OpenWindow();
    auto* window = Window<BlockLevelUpUI>();
    ASSERT_EQ(window->Entries().size(), 7u);
    EXPECT_EQ(window->Detail().Selected(), window->Entries().front().get()) << "maximum HP is the default";
    const auto hp = HPLevelData::Load();
    const HPLevel& row1 = *hp->GetLevelInfo(1);
    EXPECT_EQ(TextOf("targetName"), L("Village/LevelUpUI/Name_MaxHP"));
    // Searched for and not compared whole, because the panel's text holds more than this one stat.
    EXPECT_NE(TextOf("currentInfo").find(Engine::TextFormat::Of(L("Code/Stat/MaxHP"), row1.MaxHP)), std::string::npos);
    EXPECT_EQ(TextOf("textCount"), std::string("x") + std::to_string(row1.itemCount_01)) << "the first cost is the current row's";
    EXPECT_TRUE(LevelUpButton()->IsInteractable());
    EXPECT_FALSE(Visible("tipInfo"));

    Click("levelUpButton");
    EXPECT_EQ(Data().GetMaxHPLevel(), 2);
    // Going from level 1 to 2 is paid with row 1, the row being left, not with row 2.
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Coin), 20000 - row1.itemCount_01);
    EXPECT_EQ(TextOf("textCurrentLevel"), "Lv2") << "the entry's label";
    EXPECT_NE(TextOf("nextInfo").find("Lv3"), std::string::npos);

    // A block entry: selected by a tap, raised, stored.
    Click("LevelUpEntry_Shield");
    Click("levelUpButton");
    EXPECT_EQ(Data().GetBlockLevel(PuzzleBlockType::Shield), 2);

    Restart();
    Click("StartButton");
    EXPECT_EQ(Data().GetMaxHPLevel(), 2);
    EXPECT_EQ(Data().GetBlockLevel(PuzzleBlockType::Shield), 2);
    OpenWindow();
    EXPECT_NE(TextOf("currentInfo").find("Lv2"), std::string::npos);
}

TEST_F(LevelUpWindowTest, ShortOfItemsTheButtonIsOffTheTipShowsAndTheOperationRefusesWithThePopup) {
    Boot();
    CreateProfile("Aria");
    // Leaves 20000 - 19990 = 10 coins, too few for the first level. It is done before the window
    // opens, so the panel is built on the short count.
    Data().DecreaseItem(Inventory::Item_Coin, 19990);
    OpenWindow();
    EXPECT_FALSE(LevelUpButton()->IsInteractable());
    EXPECT_TRUE(Visible("tipInfo"));
    // The operation does not trust the button.
    Window<BlockLevelUpUI>()->Detail().OnClickLevelUp();
    Frames(3);
    EXPECT_EQ(PopupText(), L("UI/NotEnoughItem"));
    // A refusal must leave both sides alone: no level gained and none of the 10 coins taken.
    EXPECT_EQ(Data().GetMaxHPLevel(), 1);
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Coin), 10);
}

TEST_F(LevelUpWindowTest, AtTheLastLevelThePanelSaysMaxAndTheOperationRefuses) {
    Boot();
    CreateProfile("Aria");
    const int top = HPLevelData::Load()->MaxLevel();
    // Written straight into the data, which skips the level-ups and their costs, so the 20000
    // coins checked at the end are still the starting ones.
    Data().obscuredMaxHpLevel = top;
    OpenWindow();
    EXPECT_EQ(TextOf("nextInfo"), L("UI/MaxLevel"));
    EXPECT_FALSE(Visible("levelUpButton"));
    EXPECT_FALSE(Visible("NeedItem0"));
    EXPECT_FALSE(Visible("tipInfo"));
    // The last level has its own form with a dot, unlike the plain "Lv2" of a lower one.
    EXPECT_EQ(TextOf("textCurrentLevel"), "Lv." + L("UI/Max"));
    Window<BlockLevelUpUI>()->Detail().OnClickLevelUp();
    Frames(3);
    EXPECT_EQ(PopupText(), L("UI/MaxLevel"));
    EXPECT_EQ(Data().GetMaxHPLevel(), top);
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Coin), 20000);
}

TEST_F(LevelUpWindowTest, TheCloseButtonAndTheBackKeyReleaseTheMenuBar) {
    Boot();
    CreateProfile("Aria");
    auto& bar = Window<VillageUI>()->_horizontalButtonController;
    // Both ways run in one session, so the second pass also shows that the first close left the
    // menu button usable.
    for (bool useBack : {false, true}) {
        OpenWindow();
        EXPECT_EQ(bar.SelectedIndex(), VillageUI::LevelUp);
        if (useBack) Back();
        else Click("CloseButton");
        EXPECT_EQ(Window<BlockLevelUpUI>(), nullptr) << useBack;
        EXPECT_EQ(bar.SelectedIndex(), HorizontalButtonController::None) << useBack;
        EXPECT_TRUE(Visible("villageButtons"));
    }
    OpenWindow();
    Click("LevelUpButton"); // the menu button again
    EXPECT_EQ(Window<BlockLevelUpUI>(), nullptr);
}
