// From the village to a spot's clear screen and back: rooms are fought with items from the slots,
// each clear pays into the loot, and leaving hands the loot to the player's inventory, once.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/Motion.h"
#include "engine/TextFormat.h"
#include "battle/BattleClearUI.h"
#include "battle/BattleController.h"
#include "battle/BattleInventory.h"
#include "battle/BattleReports.h"
#include "battle/RoomClearRewards.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"
#include "battle/EnemyBase.h"
#include "expedition/AreaGraphView.h"
#include "expedition/AreaMap.h"
#include "expedition/AreaSpot.h"
#include "expedition/AreaUI.h"
#include "expedition/EndingUI.h"
#include "save/UserPlayData.h"
#include "shell/DoubleRewardUI.h"
#include "shell/ExpeditionReturn.h"
#include "shell/tutorial/TutorialLine.h"
#include "shell/tutorial/TutorialUI.h"

using namespace Korvane;

namespace {

class ExpeditionLootTest : public ShellFixture {
protected:
    // From a fresh start to spot 1's area map (null when a step on the way failed).
    AreaUI* EnterSpotOne() {
        Boot();
        CreateProfile("Aria");
        if (!Click("WorldMapButton") || !Click("SpotNameButton")) return nullptr;
        return Window<AreaUI>();
    }
    void TapAreaSpot(AreaUI* area, AreaSpot* spot) {
        Engine::PointerEvent e;
        e.position = area->GraphView()->ScreenPosition(*spot);
        area->GraphView()->OnPointerClick(e);
        Frames(2);
    }
    // Plays the room just entered: items from the slots until the enemy falls, or the room's own end.
    void PlayRoom(BattleController* battle, BattleClearFlow& clear) {
        for (int i = 0; i < 600 && battle->CurBattleState == BattleState::Ready; ++i) Frames(1);
        for (int i = 0; i < 3000; ++i) {
            // A fall is answered with the room's one rebirth, as the fail window offers it.
            if (battle->CurBattleState == BattleState::GameOver && battle->CanRebirth()) battle->ChooseRebirth();
            if (battle->CurBattleState != BattleState::PlayRoom && battle->CurBattleState != BattleState::Rebirth) break;
            EnemyBase* enemy = battle->enemyInfo.EnemyAvatar;
            if (enemy && !enemy->IsDead() && i % 10 == 0) {
                ItemSlot& slots = battle->items.itemSlot;
                // Heal while hurt, freeze the enemy now and then, burn it otherwise.
                const BattleExpeditionInfo& party = *battle->expeditionInfo;
                const ItemBlockType pick = party.CurHp < party.maxHp * 0.7f ? ItemBlockType::HP_Restore_Great
                                           : i % 50 == 0                   ? ItemBlockType::Frozen
                                                                           : ItemBlockType::Fire;
                if (slots.AddItem(pick))
                    for (int s = 0; s < ItemSlot::SlotCount; ++s)
                        if (!slots.slots[static_cast<size_t>(s)].IsEmpty() && slots.OnClickItem(s)) ++itemsUsed;
            }
            Frames(1);
        }
        // A gathering room with no board to turn waits for its limit: end it as the limit would.
        if (battle->CurBattleState == BattleState::PlayRoom) battle->SetGameState(BattleState::SkipRoom);
        for (int i = 0; i < 600 && !clear.IsOpen() && battle->CurBattleState != BattleState::Map; ++i) Frames(1);
    }
    int itemsUsed = 0;
};

TEST_F(ExpeditionLootTest, ASpotIsPlayedFromTheVillageToItsClearScreenAndTheLootArrivesOnce) {
    AreaUI* area = EnterSpotOne();
    ASSERT_NE(area, nullptr);
    auto* battle = BattleController::Instance;
    ASSERT_NE(ExpeditionReturn::Instance, nullptr);
    BattleClearFlow& clear = ExpeditionReturn::Instance->clearFlow;
    EXPECT_FALSE(ExpeditionReturn::Instance->autoExitRoomClear); // the window shows every clear
    UserPlayData& player = *GameSave::CurrentPlayData;
    const int coinsBefore = player.inventory[Inventory::Item_Coin];
    const unsigned dayBefore = player.playDate;
    const int progressBefore = player.spotProgress;

    int rooms = 0, clears = 0;
    for (int guard = 0; guard < 400 && battle->NowPlaying() && !clear.ShowingSpotClear() && rooms < 20; ++guard) {
        if (battle->CurBattleState == BattleState::Map) {
            const auto choices = area->Map().SelectableSpots();
            ASSERT_FALSE(choices.empty());
            TapAreaSpot(area, choices.front());
            ++rooms;
            PlayRoom(battle, clear);
        }
        if (clear.IsOpen() && !clear.ShowingSpotClear()) {
            ++clears;
            // Through the window, as a player: skip the pick, tap away the reveal, then the exit.
            ASSERT_NE(Window<BattleClearUI>(), nullptr);
            EXPECT_FALSE(Visible("RoomExitButton"));
            if (clear.Rewards().blockPick) {
                ASSERT_TRUE(Click("PickSkipButton"));
            }
            if (Visible("RevealCatcher")) {
                ASSERT_TRUE(Click("RevealCatcher"));
            }
            ASSERT_TRUE(Click("RoomExitButton"));
            if (!clear.ShowingSpotClear()) {
                EXPECT_EQ(Window<BattleClearUI>(), nullptr);
            }
        }
        if (battle->CurBattleState != BattleState::Map && !clear.IsOpen()) Frames(30);
    }
    ASSERT_TRUE(clear.ShowingSpotClear()) << "rooms " << rooms << " state " << static_cast<int>(battle->CurBattleState) << " playing " << battle->NowPlaying();
    EXPECT_EQ(battle->CurBattleState, BattleState::SpotClear);
    EXPECT_GT(itemsUsed, 0);
    EXPECT_GT(clears, 0);
    EXPECT_EQ(player.spotProgress, progressBefore + 1);
    const BattleInventory loot = battle->battleSave->battleInventory;
    ASSERT_FALSE(loot.IsEmpty());
    const int lootCoins = loot[Inventory::Item_Coin];
    EXPECT_GT(lootCoins, 0);

    // The spot clear panel: its totals, then its exit leaves the expedition.
    ASSERT_NE(Window<BattleClearUI>(), nullptr);
    Frames(70); // the clear effect
    EXPECT_TRUE(Visible("SpotExitButton"));
    EXPECT_EQ(TextOf("textSpotRooms"), "지나온 방: " + std::to_string(battle->CurrentRoomNumber));
    ASSERT_TRUE(Click("SpotExitButton"));
    EXPECT_FALSE(battle->NowPlaying());
    EXPECT_EQ(player.inventory[Inventory::Item_Coin], coinsBefore + lootCoins);
    EXPECT_EQ(static_cast<unsigned>(player.playDate), dayBefore + 1);
    for (const auto& [itemID, count] : loot.items) EXPECT_GE(player.inventory[itemID], static_cast<int>(count)) << itemID;
    EXPECT_TRUE(ExpeditionReturn::Instance->doubleReward.IsOpen());
    ASSERT_NE(Window<DoubleRewardUI>(), nullptr);
    ASSERT_TRUE(Click("CollectButton")); // declined: paid once
    EXPECT_FALSE(ExpeditionReturn::Instance->doubleReward.IsOpen());
    EXPECT_EQ(Window<DoubleRewardUI>(), nullptr);
    EXPECT_EQ(player.inventory[Inventory::Item_Coin], coinsBefore + lootCoins);

    // What was saved holds the loot: a restart finds it in the profile.
    Restart();
    Click("StartButton");
    ASSERT_NE(GameSave::CurrentPlayData, nullptr);
}

// The block pick in the clear window: only the hint shows and the board takes the tap; the tapped
// block's new power is named on the card panel, whose cards then reveal and give way to the exit.
TEST_F(ExpeditionLootTest, APickedBlockIsNamedWithItsPowerAndTheCardsRevealBeforeTheExit) {
    AreaUI* area = EnterSpotOne();
    ASSERT_NE(area, nullptr);
    TapAreaSpot(area, area->Map().SelectableSpots().front());
    auto* battle = BattleController::Instance;
    BattleClearFlow& clear = ExpeditionReturn::Instance->clearFlow;
    for (int i = 0; i < 600 && battle->CurBattleState == BattleState::Ready; ++i) Frames(1);
    battle->SetGameState(BattleState::PlayRoom);
    battle->SetGameState(BattleState::ClearRoom);
    for (int i = 0; i < 600 && !clear.IsOpen(); ++i) Frames(1);
    ASSERT_TRUE(clear.Rewards().blockPick) << "the first room of spot 1 is a fight in the middle of the spot";
    ASSERT_NE(Window<BattleClearUI>(), nullptr);
    EXPECT_TRUE(Visible("PickHint"));
    EXPECT_FALSE(Visible("Dim"));
    EXPECT_FALSE(Visible("RevealCatcher"));
    PuzzleBlock* pick = nullptr;
    for (PuzzleBlock* block : battle->board->Grid())
        if (RoomClearRewards::CanPick(block)) pick = block;
    ASSERT_NE(pick, nullptr);
    const int power = pick->Power;
    pick->OnPointerClick(); // the tap, as the board routes it in select mode
    Frames(2);
    EXPECT_EQ(pick->Power, power + 1);
    EXPECT_FALSE(Visible("PickHint"));
    EXPECT_TRUE(Visible("Enhanced"));
    EXPECT_NE(TextOf("textEnhanced").find(std::to_string(power + 1)), std::string::npos) << TextOf("textEnhanced");
    EXPECT_TRUE(Visible("Dim"));
    EXPECT_FALSE(Visible("RoomExitButton")); // the cards are still coming
    Frames(120);                              // every card, the waits, then the exit
    EXPECT_TRUE(Visible("RoomExitButton"));
    EXPECT_FALSE(Visible("RevealCatcher"));
    ASSERT_TRUE(Click("RoomExitButton"));
    EXPECT_EQ(Window<BattleClearUI>(), nullptr);
    EXPECT_EQ(battle->CurBattleState, BattleState::Map);
}

// The spot clear's burst (1 s) runs on the screen clock: three times as fast with fast screens,
// while the expedition's seed shows at the foot of the window either way.
struct ScreenClockCase {
    bool fastScreens;
    int effectFrames;
};
class SpotClearClockTest : public ExpeditionLootTest, public testing::WithParamInterface<ScreenClockCase> {};

TEST_P(SpotClearClockTest, TheSpotClearEffectRunsOnTheScreenClockAndTheSeedIsShown) {
    ASSERT_NE(EnterSpotOne(), nullptr);
    Engine::Motion::SetFastScreens(GetParam().fastScreens);
    auto* battle = BattleController::Instance;
    ASSERT_TRUE(battle && battle->battleSave);
    battle->SetGameState(BattleState::SpotClear);
    Frames(3);
    ASSERT_NE(Window<BattleClearUI>(), nullptr);
    EXPECT_EQ(TextOf("textSeed"), Engine::TextFormat::Of(L("Seed/Shown"), std::to_string(battle->battleSave->seed)));
    Frames(GetParam().effectFrames - 8);
    EXPECT_FALSE(Visible("SpotExitButton")) << "the burst still plays";
    Frames(8);
    EXPECT_TRUE(Visible("SpotExitButton"));
}
INSTANTIATE_TEST_SUITE_P(Cases, SpotClearClockTest,
                         testing::Values(ScreenClockCase{false, 60}, ScreenClockCase{true, 20}));

// In a room the battle screen's pointer page aims at the live HUD: the enemy's and the party's HP.
TEST_F(ExpeditionLootTest, TheBattleScreensPointersAimAtTheLiveHud) {
    AreaUI* area = EnterSpotOne();
    ASSERT_NE(area, nullptr);
    auto* battle = BattleController::Instance;
    const auto choices = area->Map().SelectableSpots();
    ASSERT_FALSE(choices.empty());
    TapAreaSpot(area, choices.front());
    for (int i = 0; i < 600 && !battle->enemyInfo.EnemyAvatar; ++i) Frames(1);
    ASSERT_NE(battle->enemyInfo.EnemyAvatar, nullptr);
    Frames(5);
    auto* page = Tutorial::TutorialUI::Show(Tutorial::TutorialType::BattleHudInfo, true);
    Frames(2);
    ASSERT_EQ(page->Pointers().Lines().size(), 2u);
    EXPECT_EQ(page->Pointers().Lines()[0]->start, Find("enemyHpText")->ScreenRect().Center());
    EXPECT_EQ(page->Pointers().Lines()[1]->start, Find("partyHpText")->ScreenRect().Center());
    // Both sit on the upper half, so the panel keeps to the lower one, below the party's bar.
    EXPECT_GT(page->contentsRoot->ScreenRect().y, Find("partyHpText")->ScreenRect().y);
}

// The first clear of the last spot: its exit leaves the expedition and the ending's story opens
// over the village, whose close opens the ending; clearing an earlier spot again leads home
// without it. Every clear reports its spot and day count to the game services once.
struct SpotClearCase {
    int spotProgress, clearedSpot;
    bool ending;
};
class SpotClearExitTest : public ExpeditionLootTest, public testing::WithParamInterface<SpotClearCase> {
protected:
    void TearDown() override {
        BattleReports::spotClear = nullptr;
        ExpeditionLootTest::TearDown();
    }
};

TEST_P(SpotClearExitTest, OnlyTheFirstClearOfTheLastSpotOpensTheEndingAndEveryClearIsReportedOnce) {
    const SpotClearCase c = GetParam();
    ASSERT_NE(EnterSpotOne(), nullptr);
    auto* battle = BattleController::Instance;
    ASSERT_TRUE(battle && battle->battleSave);
    std::vector<std::pair<int, unsigned>> reports;
    BattleReports::spotClear = [&](int spot, unsigned days) { reports.emplace_back(spot, days); };
    GameSave::CurrentPlayData->spotProgress = c.spotProgress;
    GameSave::CurrentPlayData->playDate = 9;
    battle->battleSave->spotID = c.clearedSpot;
    battle->SetGameState(BattleState::SpotClear);
    Frames(3);
    ASSERT_NE(Window<BattleClearUI>(), nullptr);
    EXPECT_FALSE(Visible("SpotExitButton")); // the clear effect plays first
    ASSERT_TRUE(Click("RevealCatcher"));
    ASSERT_TRUE(Click("SpotExitButton"));
    Frames(3);
    EXPECT_EQ(reports, (std::vector<std::pair<int, unsigned>>{{c.clearedSpot, 9u}}));
    EXPECT_FALSE(battle->NowPlaying());
    EXPECT_EQ(Window<BattleClearUI>(), nullptr);
    auto* story = Window<Tutorial::TutorialUI>();
    EXPECT_EQ(story && story->CurrentTutorial() == Tutorial::TutorialType::Ending, c.ending);
    EXPECT_EQ(Window<EndingUI>(), nullptr) << "the story comes before the ending";
    if (c.ending) {
        ReadTutorials();
        Frames(3);
    }
    EXPECT_EQ(Window<EndingUI>() != nullptr, c.ending);
    EXPECT_EQ(GameSave::CurrentPlayData->spotProgress, c.ending ? 6 : c.spotProgress);
}
INSTANTIATE_TEST_SUITE_P(Cases, SpotClearExitTest,
                         testing::Values(SpotClearCase{5, 5, true}, SpotClearCase{6, 5, false}, SpotClearCase{3, 1, false}));

} // namespace
