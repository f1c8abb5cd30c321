// The village screen: what it shows, the menu bar, the camera drag and its limits, the options,
// and the back key's exit question.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "battle/BattleController.h"
#include "save/GameSave.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEventSystem.h"
#include "framework/audio/SoundManager.h"
#include "shell/OptionUI.h"
#include "shell/VillageScene.h"
#include "shell/VillageUI.h"

using Korvane::VillageScene;
using Korvane::VillageUI;

// Plays the village through the same input a player has: clicks on named buttons, the back key and
// pointer events for drags, with frames run in between so the screen can answer. Most checks read
// back what the player would see, such as texts, visibility and the camera's place, while the
// later ones change the profile or call the battle's hooks directly and look at what the header,
// the popup or the saved data make of it.
class VillageTest : public ShellFixture {
protected:
    // Returns void because the fatal ASSERT macros need it. The profile is made without unread
    // tutorials, so the village is open straight away.
    void EnterVillage() {
        Boot();
        CreateProfile("Aria");
        ASSERT_NE(Window<VillageUI>(), nullptr);
    }
    // A finger dragged sideways across the middle of the screen.
    void Drag(float fromX, float toX) {
        auto& input = Engine::Input::Instance();
        input.PushPointer({0, Engine::PointerPhase::Down, {fromX, 640}});
        Frames(1);
        // Four even steps, each in its own frame: from 500 to 400 the finger passes 475, 450, 425
        // and 400.
        for (int i = 1; i <= 4; ++i) {
            input.PushPointer({0, Engine::PointerPhase::Move, {fromX + (toX - fromX) * static_cast<float>(i) / 4, 640}});
            Frames(1);
        }
        // The finger must be lifted, or the next drag would begin with pointer 0 still down.
        input.PushPointer({0, Engine::PointerPhase::Up, {toX, 640}});
        Frames(1);
    }
};

TEST_F(VillageTest, TheMenuBarWaitsForItsWindowsAndTheOptionsOpen) {
    EnterVillage();
    for (const char* name : {"LevelUpButton", "MasteryButton", "ShopButton", "WorldMapButton", "EncyclopediaButton",
                             "MissionButton"}) {
        auto* button = Find<Engine::Button>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->IsVisible()) << name;
        EXPECT_TRUE(button->IsInteractable()) << name << " opens its window";
    }
    EXPECT_TRUE(Visible("villageButtons"));
    Click("OptionButton");
    EXPECT_NE(Window<Korvane::OptionUI>(), nullptr);
    Back();
    EXPECT_EQ(Window<Korvane::OptionUI>(), nullptr);
    EXPECT_EQ(Nuvio::SoundManager::Instance->Handler()->audioSource_BGM->clip,
              Window<VillageUI>()->villageBGM) << "the village music plays";
}

TEST_F(VillageTest, DraggingPansTheCameraWithinItsLimits) {
    EnterVillage();
    VillageScene* scene = VillageScene::Current();
    ASSERT_NE(scene, nullptr);
    EXPECT_FLOAT_EQ(scene->CameraX(), 0.0f);
    Drag(500, 400); // 100 units to the left: the camera follows the other way
    // 100 units of drag move the camera by 0.5. The tolerance allows for rounding over the four
    // steps.
    EXPECT_NEAR(scene->CameraX(), 0.5f, 1e-4f);
    // At that rate one drag of 680 units asks for 3.4 and three for 10.2, yet the camera must stop
    // exactly at the limit. The drags back check the other end the same way.
    for (int i = 0; i < 3; ++i) Drag(700, 20);
    EXPECT_FLOAT_EQ(scene->CameraX(), VillageScene::CameraMaxX);
    for (int i = 0; i < 3; ++i) Drag(20, 700);
    EXPECT_FLOAT_EQ(scene->CameraX(), VillageScene::CameraMinX);

    Window<VillageUI>()->SetVillageDragEnable(false);
    Drag(20, 700);
    EXPECT_FLOAT_EQ(scene->CameraX(), VillageScene::CameraMinX) << "the surface is off";
}

TEST_F(VillageTest, TheBackKeyAsksToQuitAndTheMenuBarSelectsOneAtATime) {
    EnterVillage();
    // With nothing open over the village the back key has no window to close, so it asks about
    // leaving the game.
    Back();
    EXPECT_EQ(PopupText(), L("System/GameExit"));
    Click("NoButton");

    auto* village = Window<VillageUI>();
    auto& bar = village->_horizontalButtonController;
    ASSERT_EQ(bar.Buttons().size(), 5u);
    // Presses go through the controller by index. Choosing the shop afterwards, without
    // deselecting first, must move the selection, not add a second one.
    bar.Press(VillageUI::Mastery);
    EXPECT_EQ(bar.SelectedIndex(), VillageUI::Mastery);
    EXPECT_FALSE(Visible("villageButtons")) << "a menu window covers the village's own buttons";
    bar.Press(VillageUI::OutgameShop);
    EXPECT_EQ(bar.SelectedIndex(), VillageUI::OutgameShop);
    village->HorizontalButtonDeselect();
    // Deselecting goes back to None, which also brings the village's own buttons back.
    EXPECT_EQ(bar.SelectedIndex(), Korvane::HorizontalButtonController::None);
    EXPECT_TRUE(Visible("villageButtons"));

    village->SetBottomCanvasDown(true);
    EXPECT_EQ(village->bottomCanvas->renderLayer, "Default");
    village->SetBottomCanvasDown(false);
    EXPECT_EQ(village->bottomCanvas->renderLayer, "UI Upper");
}

TEST_F(VillageTest, APopupOrTheOptionsOverTheVillageHoldTheMenuBarsTouches) {
    EnterVillage();
    auto* village = Window<VillageUI>();
    auto* bar = Find("MenuBar");
    ASSERT_NE(bar, nullptr);
    // Taken once while nothing covers the bar, then used for each later test of who gets the
    // touch.
    const Engine::Vector2 barPoint = bar->ScreenRect().Center();
    auto& events = Engine::UIEventSystem::Instance();
    // The hit may be a button or label inside the bar, so the parents are walked up until the bar
    // is met. No hit at all counts as not the bar.
    auto isBar = [&](Engine::Widget* hit) {
        for (Engine::Widget* w = hit; w; w = w->ParentWidget())
            if (w == bar) return true;
        return false;
    };
    EXPECT_TRUE(isBar(events.RaycastAt(barPoint)));

    Click("OptionButton");
    // Opening a window lowers the bar's canvas to the default layer, so the window's dim takes the
    // touch; closing it puts the canvas back.
    EXPECT_EQ(village->bottomCanvas->renderLayer, "Default");
    EXPECT_FALSE(isBar(events.RaycastAt(barPoint))) << "the window's dim is over the bar";
    Back();
    EXPECT_EQ(village->bottomCanvas->renderLayer, "UI Upper");
    EXPECT_TRUE(isBar(events.RaycastAt(barPoint)));

    Back(); // the exit question
    EXPECT_FALSE(isBar(events.RaycastAt(barPoint)));
    Click("NoButton");
    EXPECT_TRUE(isBar(events.RaycastAt(barPoint)));
}

TEST_F(VillageTest, TheHeaderHearsTheInventoryAndShowsTheDayInTheLanguage) {
    EnterVillage();
    auto& data = *Korvane::GameSave::CurrentPlayData;
    // A new profile holds 600 of the food, so taking 150 must leave 450 on the header. From a
    // thousand up, amounts are shortened, as with x3.00K.
    data.DecreaseItem(Korvane::Inventory::Item_Grape, 150);
    data.IncreaseItem(Korvane::Inventory::Item_Stone, 2400, true);
    EXPECT_EQ(TextOf("textFood"), "x450") << "heard at once, before any frame";
    EXPECT_EQ(TextOf("textOre"), "x3.00K");
    ASSERT_TRUE(Engine::Localization::SetLanguage("English"));
    // Unlike the item counts, the day's text is checked after a frame has passed since the
    // language change.
    Frames(1);
    EXPECT_EQ(TextOf("textDay"), "Day 1");
}

TEST_F(VillageTest, ALevelUpShortOfItemsShowsTheNotEnoughPopup) {
    EnterVillage();
    Korvane::HPLevel row;
    row.level = 1;
    row.itemId_01 = Korvane::Inventory::Item_Coin;
    // One coin more than the 20000 the profile starts with, so the level-up is refused and must
    // take nothing: the header still reads x20.00K.
    row.itemCount_01 = 20001;
    EXPECT_FALSE(Korvane::GameSave::CurrentPlayData->MaxHpLevelUp(row));
    Frames(3);
    EXPECT_EQ(PopupText(), L("UI/NotEnoughItem"));
    EXPECT_EQ(TextOf("textCoin"), "x20.00K");
    Click("OKButton");
    EXPECT_EQ(Popup(), nullptr);

    // The exact price is enough: 20000 from 20000 leaves 0, and the header shows it without a
    // frame in between.
    row.itemCount_01 = 20000;
    EXPECT_TRUE(Korvane::GameSave::CurrentPlayData->MaxHpLevelUp(row));
    EXPECT_EQ(TextOf("textCoin"), "x0");
}

// The battle reports meetings and kills through its hooks; the game keeps them in the monster book
// of the profile being played, stored at once.
TEST_F(VillageTest, TheBattlesMeetingsAndKillsReachTheMonsterBookAndAreStored) {
    Boot();
    CreateProfile("기록");
    auto* battle = Korvane::BattleController::Instance;
    ASSERT_NE(battle, nullptr);
    // Both hooks must be set before they are called below, so a missing one fails here with a
    // clear message.
    ASSERT_TRUE(battle->onEnemyMet && battle->onEnemyKilled);
    // Two meetings and two kills of the same monster, one kill with the flag false and one with it
    // true; both must add to the one kill count.
    battle->onEnemyMet(101);
    battle->onEnemyKilled(101, false, 0.9f);
    battle->onEnemyMet(101);
    battle->onEnemyKilled(101, true, 1.05f);
    // The test asks for no save before this, so the counts read afterwards can only come from what
    // the hooks stored themselves.
    Restart();
    ASSERT_NE(Korvane::GameSave::CurrentPlayData, nullptr);
    const auto& book = Korvane::GameSave::CurrentPlayData->monsterBook;
    EXPECT_EQ(book.GetMonsterMeetCount(101), 2u);
    EXPECT_EQ(book.GetMonsterKillCount(101), 2u) << "a perfect kill is a kill too";
    ASSERT_NE(book.GetMonsterRecord(101), nullptr);
}
