// The tutorials a new profile meets, end to end on the real window and texts.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "battle/BattleController.h"
#include "battle/BattleTutorials.h"
#include "engine/Assets.h"
#include "expedition/AreaUI.h"
#include "expedition/WorldMapUI.h"
#include "shell/TitleUI.h"
#include "shell/VillageUI.h"
#include "shell/encyclopedia/EncyclopediaUI.h"
#include "shell/tutorial/TutorialBook.h"
#include "shell/tutorial/TutorialHooks.h"
#include "shell/tutorial/TutorialMiniBoard.h"
#include "shell/tutorial/TutorialLine.h"
#include "shell/tutorial/TutorialPointers.h"
#include "puzzle/PuzzleBlock.h"
#include "shell/tutorial/TutorialPosition_BlockArea.h"
#include "shell/tutorial/TutorialUI.h"

using namespace Korvane;
using Korvane::Tutorial::TutorialType;
using Korvane::Tutorial::TutorialUI;

namespace {

// Drives the booted shell the way a player would: each test boots, makes a profile where it needs
// one, opens windows by clicks or direct calls, and then reads the texts and the saved progress.
// The helpers below tie the two sides together, as one asks which tutorial is on screen and the
// other whether the current profile has it marked as completed.
class TutorialTest : public ShellFixture {
protected:
    // Answers None both when no tutorial window is open and when the window has no current
    // tutorial, so a check against None needs no separate null test.
    TutorialType Showing() {
        auto* window = Window<TutorialUI>();
        return window ? window->CurrentTutorial() : TutorialType::None;
    }
    // False as well when no profile is loaded, so a test that expects false should first be sure
    // that a profile exists.
    bool Seen(TutorialType type) { return GameSave::CurrentPlayData && GameSave::CurrentPlayData->tutorial.IsCompleted(type); }
    // Closes and shows the village again, with three frames after each step so that the close is
    // worked off before the new opening and the opening has run before the caller looks.
    void ReopenVillage() {
        Nuvio::UIManager::Instance->CloseUI<VillageUI>();
        Frames(3);
        Nuvio::UIManager::Instance->ShowUI<VillageUI>();
        Frames(3);
    }
};

TEST_F(TutorialTest, ANewProfileReadsTheIntroBeforeTheVillageAndThenOneVillageTutorialPerOpening) {
    Boot();
    // The second argument makes this a profile that still has its tutorials ahead; the tests that
    // leave it out reach the village without the intro.
    CreateProfile("Aria", true);
    ASSERT_EQ(Showing(), TutorialType::Intro);
    EXPECT_EQ(Window<VillageUI>(), nullptr) << "the village waits for the story";
    EXPECT_EQ(TextOf("textTitle"), L("Tutorial/Intro"));
    EXPECT_EQ(TextOf("textDesc"), L("Tutorial/Intro/Page0"));
    EXPECT_EQ(TextOf("textPage"), "1 / 3");
    // Page texts count from 0 and the label from 1: the click goes from Page0 to Page1, and the
    // back key from there to Page2, the last of the three.
    Click("TutorialButton");
    Back(); // the back key counts as one close request
    EXPECT_EQ(TextOf("textDesc"), L("Tutorial/Intro/Page2"));
    EXPECT_EQ(TextOf("Label"), L("Tutorial/Close"));
    // Reaching the last page is not enough; the tutorial counts as seen only once the last page is
    // closed by the next click.
    EXPECT_FALSE(Seen(TutorialType::Intro));
    Click("TutorialButton");
    EXPECT_TRUE(Seen(TutorialType::Intro));
    ASSERT_NE(Window<VillageUI>(), nullptr);
    // No frames are run by the test in between: closing the intro opens the village, and that
    // opening brings its first tutorial.
    EXPECT_EQ(Showing(), TutorialType::FirstVillage);
    ReadTutorials();

    // The order matters, as each opening of the village must bring exactly the next entry. A
    // tutorial added to the village has to be put in its place here, or the None check after the
    // loop fails.
    const TutorialType menus[] = {TutorialType::Menu_Enhance, TutorialType::Menu_Shop, TutorialType::Menu_Encyclopedia,
                                  TutorialType::Menu_Mastery};
    for (TutorialType menu : menus) {
        ReopenVillage();
        EXPECT_EQ(Showing(), menu);
        ReadTutorials();
    }
    ReopenVillage();
    EXPECT_EQ(Showing(), TutorialType::None) << "every village tutorial is seen";

    // Seen tutorials were saved as each closed: the next run starts in the village at once.
    Restart();
    Click("StartButton");
    EXPECT_NE(Window<VillageUI>(), nullptr);
    EXPECT_EQ(Showing(), TutorialType::None);
}

TEST_F(TutorialTest, APausingTutorialInARunningBattleIgnoresCloseRequestsInItsFirstSecond) {
    Boot();
    CreateProfile("Aria");
    auto* battle = BattleController::Instance;
    ASSERT_NE(battle, nullptr);
    // Only the flag is set, no room is played; it is what makes the tutorial below count as one in
    // a running battle.
    battle->SetNowPlaying(true);
    // The profile comes with its tutorials already seen, so the progress is emptied to let the
    // battle ones appear again.
    GameSave::CurrentPlayData->tutorial.progress.Clear();
    bool started = false;
    // The callback is held back while the tutorial is open and run when it closes, which is why
    // started is still false two frames later.
    BattleTutorials::OnRoomReady(RoomType::Battle, false, [&] { started = true; });
    Frames(2);
    ASSERT_EQ(Showing(), TutorialType::DefaultBlockMatch);
    EXPECT_TRUE(battle->NowPause);
    EXPECT_FALSE(started);
    // With the 2 frames above this makes 29, short of the 60 that make a second, so the click must
    // leave the page at 1 / 2.
    Frames(27); // about half a second after opening
    Click("TutorialButton");
    EXPECT_EQ(TextOf("textPage"), "1 / 2") << "too soon: the tap was meant for the board";
    // Brings the count to 69 frames, past the first second. From here the first click turns to
    // page 2 and the second one closes.
    Frames(40);
    Click("TutorialButton");
    Click("TutorialButton");
    EXPECT_EQ(Showing(), TutorialType::None);
    EXPECT_TRUE(started) << "the room starts as the tutorial starts closing";
    EXPECT_FALSE(battle->NowPause);

    // Once seen, the next room start brings the next of the list; a seen one starts at once.
    started = false;
    // The callback must have run before this call returns, as no frame passes between it and the
    // check.
    BattleTutorials::OnRoomReady(RoomType::Shop, false, [&] { started = true; });
    EXPECT_TRUE(started);
    BattleTutorials::OnEnemyAttackShown(true);
    Frames(2);
    EXPECT_EQ(Showing(), TutorialType::DefenceAndCancel);
    // Takes back the playing flag set by hand at the start of the test.
    battle->SetNowPlaying(false);
}

TEST_F(TutorialTest, EveryTutorialHasATitlePagesAndAPictureInBothLanguages) {
    Boot();
    // The text keys are built from the enumerator names, so renaming a tutorial type means
    // renaming its title and page keys too.
    for (const auto& [name, type] : Engine::EnumNames<TutorialType>::List()) {
        // None means that no tutorial is shown, so it has no texts or pictures to check.
        if (type == TutorialType::None) continue;
        SCOPED_TRACE(std::string(name));
        const int pages = TutorialUI::PageCount(type);
        EXPECT_GE(pages, 1);
        for (const char* language : {"Korean", "English"}) {
            Engine::Localization::SetLanguage(language);
            EXPECT_TRUE(Engine::Localization::HasKey("Tutorial/" + std::string(name)));
            for (int page = 0; page < pages; ++page)
                EXPECT_FALSE(L("Tutorial/" + std::string(name) + "/Page" + std::to_string(page)).empty());
        }
        // Pictures depend on the type and page alone, not on the language, so one pass outside the
        // language loop is enough.
        for (int page = 0; page < pages; ++page)
            EXPECT_TRUE(Engine::Assets::Exists(TutorialUI::PicturePath(type, page), {".svg"}));
    }
}

TEST_F(TutorialTest, TheEncyclopediasBookShowsEachBattleTutorialAgainAndItStaysSeen) {
    Boot();
    CreateProfile("Aria");
    Click("EncyclopediaButton");
    auto* book = Window<EncyclopediaUI>();
    ASSERT_NE(book, nullptr);
    Click("tabTutorial");
    EXPECT_EQ(book->TutorialCount(), 8);
    for (TutorialType type : Tutorial::TutorialBook::BookTutorials()) {
        // Entries are found by name, "Book_" followed by the enumerator's name, and labelled with
        // the same title key the tutorial page uses.
        auto* entry = Find("Book_" + Engine::EnumToString(type));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->FindByName<Engine::Text>("Label")->GetText(), L("Tutorial/" + Engine::EnumToString(type)));
    }
    Click("Book_EventRoom_Chest");
    EXPECT_EQ(Showing(), TutorialType::EventRoom_Chest) << "shown again though seen";
    ReadTutorials();
    EXPECT_TRUE(Seen(TutorialType::EventRoom_Chest));
    EXPECT_NE(Window<EncyclopediaUI>(), nullptr) << "the book stays open under the page";
    // Leaving the tab and coming back must not add the entries a second time, which would give 16
    // instead of 8.
    Click("tabMonsters");
    Click("tabTutorial");
    EXPECT_EQ(book->TutorialCount(), 8) << "built once";
}

// Every demonstration board of the data belongs to a real page, lies inside its frame, plays its
// swap within its first seconds and is back to its layout after; turning the page takes it away.
TEST_F(TutorialTest, EachPagesDemonstrationBoardPlaysItsSwapInsideItsFrameAndGoesWithThePage) {
    Boot();
    const auto& pages = Tutorial::TutorialMiniBoard::Pages();
    // Without a lower bound an empty list would skip the loop and the test would pass with nothing
    // checked.
    ASSERT_GE(pages.size(), 5u);
    for (const auto& data : pages) {
        SCOPED_TRACE(data.page);
        // Stays empty when the data's page name matches no tutorial page, which the assertion
        // after the search turns into a failure.
        std::optional<TutorialType> type;
        int page = -1;
        // The data names its page by a string, so the search builds the name of each page of each
        // type and compares, which gives back both the type and the page index.
        for (const auto& [name, member] : Engine::EnumNames<TutorialType>::List())
            for (int p = 0; p < TutorialUI::PageCount(member); ++p)
                if (Tutorial::TutorialMiniBoard::PageName(member, p) == data.page) type = member, page = p;
        ASSERT_TRUE(type) << "no such tutorial page";
        auto* window = TutorialUI::Show(*type, false);
        ASSERT_NE(window, nullptr);
        // A close request on any page but the last turns the page, so index 2 takes two of them.
        // No battle is running, so they are not held off by the first second's rule.
        for (int p = 0; p < page; ++p) window->OnClickClose();
        Frames(2);
        PuzzleMiniBoard* board = window->MiniBoard();
        ASSERT_NE(board, nullptr);
        EXPECT_FALSE(Visible("Picture"));
        const Engine::Rect frame = Find("PictureFrame")->ScreenRect();
        for (const PuzzleBlock* block : board->Grid()) {
            ASSERT_NE(block, nullptr);
            EXPECT_TRUE(frame.Contains(block->WorldPosition())) << block->IndexH << "," << block->IndexV;
        }
        // A copy taken before the swap plays, to compare with the board after it has been put
        // back.
        const std::vector<PuzzleMiniBoard::BoardPreset> layout = board->SerializablePreset();
        EXPECT_EQ(board->HintList().empty(), false);
        // Four seconds at 60 frames each. The board must have played at least once and be at rest
        // in its layout on this very frame, so a change to the demonstration's timing can break
        // the comparison.
        Frames(60 * 4);
        EXPECT_GE(board->DemonstrationCount(), 1);
        EXPECT_EQ(board->SerializablePreset(), layout);
        // On the last page a close request would close the window instead of turning the page, so
        // that case is left out.
        if (page + 1 < TutorialUI::PageCount(*type)) {
            window->OnClickClose();
            Frames(1);
            EXPECT_TRUE(window->MiniBoard() == nullptr || window->MiniBoard() != board);
        }
        // Clears the window away before the next entry shows its own, so that Find and Visible do
        // not meet leftovers.
        Nuvio::UIManager::Instance->CloseUI(window);
        Frames(3);
    }
}

TEST(TutorialPointerTest, EveryPointerOfTheDataHasATargetAndOnlyPointsOnScreenCount) {
    for (const auto& page : Tutorial::TutorialPointers::Pages())
        for (const auto& pointer : page.pointers) {
            EXPECT_NE(Tutorial::TutorialPointers::MakeTarget(pointer.target), nullptr) << page.page << ": " << pointer.target;
            EXPECT_EQ(pointer.start.size(), 2u) << page.page;
        }
    EXPECT_GE(Tutorial::TutorialPointers::Pages().size(), 8u);
    // An unknown name gives null, which is what makes the null check on the data's targets above
    // catch a misspelt one.
    EXPECT_EQ(Tutorial::TutorialPointers::MakeTarget("TutorialPosition_Nowhere"), nullptr);
    // Every pointer target a page may name exists, and none points anywhere without its screen.
    for (const char* name : {"AreaLine", "AreaNextSpot", "AreaQuestionButton", "BlockArea", "ChestBlock",
                             "EnemyAttackCancelBlock", "EnemyAttackCancelMark", "EnemyAttackDamage", "EnemyAttackIcon",
                             "EnemyHP", "EnemyShield", "ExpeditionHP", "ExpeditionShield", "ItemSlot", "ItemSlotFirstSlot",
                             "UsableSlotItem", "TimeLimit", "TurnLimit"}) {
        // The list holds the names without their common prefix, which is added here to match the
        // form the data uses.
        auto target = Tutorial::TutorialPointers::MakeTarget(std::string("TutorialPosition_") + name);
        ASSERT_NE(target, nullptr) << name;
        // No position is a normal answer, not an error: it lets the line keep the start that the
        // page gives.
        EXPECT_EQ(target->CalcPosition(), std::nullopt) << name;
    }
    using V = Engine::Vector2;
    struct Case {
        std::optional<V> point;
        bool kept;
    };
    const Engine::Rect screen{0, 0, 720, 1280};
    // The left and top edges belong to the screen, the right and bottom ones do not: x 719 is kept
    // on a width of 720, while 720 is dropped. A target without a position stays without one.
    const Case cases[] = {{V{360, 640}, true}, {V{0, 0}, true}, {V{719, 1279}, true}, {V{720, 10}, false},
                          {V{10, -1}, false},  {V{-5, 1300}, false}, {std::nullopt, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Tutorial::TutorialPointers::OnScreen(c.point, screen).has_value(), c.kept)
            << (c.point ? std::to_string(c.point->x) + "," + std::to_string(c.point->y) : "none");
}

// A page's line starts on the live element it names and ends on the short panel, which keeps to
// the other half of the screen; with the element gone (the battle over) it keeps the page's start.
TEST_F(TutorialTest, APointerLineRunsFromTheLiveElementToThePanelAwayFromIt) {
    Boot();
    CreateProfile("Aria");
    ASSERT_NE(Window<VillageUI>(), nullptr);
    auto* village = TutorialUI::Show(TutorialType::FirstVillage, false);
    village->OnClickClose(); // page 1 names the world map button
    Frames(2);
    ASSERT_EQ(village->Pointers().Lines().size(), 1u);
    const auto* line = village->Pointers().Lines().front();
    const Engine::Rect button = Find("WorldMapButton")->ScreenRect();
    const Engine::Rect panel = village->contentsRoot->ScreenRect();
    EXPECT_EQ(line->start, button.Center());
    // y grows downwards, so the panel's bottom edge lies above the button's top edge.
    EXPECT_LT(panel.y + panel.h, button.y) << "the panel keeps clear of the menu bar";
    EXPECT_FLOAT_EQ(line->end.y, panel.y + panel.h);
    EXPECT_FALSE(Visible("PictureFrame"));
    village->OnClickClose();
    Frames(3);

    // Outside a battle the HUD's parts are not there: the lines keep the page's starts.
    auto* hud = TutorialUI::Show(TutorialType::BattleHudInfo, false);
    Frames(2);
    ASSERT_EQ(hud->Pointers().Lines().size(), 2u);
    EXPECT_EQ(hud->Pointers().Lines()[0]->start, (Engine::Vector2{466, 68}));
    EXPECT_EQ(hud->Pointers().Lines()[1]->start, (Engine::Vector2{600, 625}));
    hud->OnClickClose();
    Frames(1);
    EXPECT_EQ(hud->Pointers().Lines().size(), 1u) << "the second page has its own line";
    EXPECT_TRUE(Visible("textDesc"));
}

TEST(TutorialPointerTest, AnAskedBoardCellIsBroughtOntoTheBoard) {
    using Cell = std::optional<std::pair<int, int>>;
    struct Case {
        int column, row, columns, rows;
        Cell expected;
    };
    // Column and row are each limited to 0 and the last index, so 9,9 on 7 x 5 becomes 6,4 and
    // -2,-1 becomes 0,0. A board with no columns or no rows has no nearest cell and gives no
    // value.
    const Case cases[] = {
        {3, 6, 7, 5, std::pair{3, 4}}, // the page's cell, a row below a 7 x 5 board
        {3, 2, 7, 5, std::pair{3, 2}},
        {-2, -1, 7, 5, std::pair{0, 0}},
        {9, 9, 7, 5, std::pair{6, 4}},
        {3, 6, 0, 5, std::nullopt},
        {0, 0, 7, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tutorial::TutorialPosition_BlockArea::NearestCell(c.column, c.row, c.columns, c.rows), c.expected)
            << c.column << "," << c.row << " on " << c.columns << "x" << c.rows;
}

TEST_F(TutorialTest, APointerWithoutARunningBattleLeavesTheLineWhereThePagePutIt) {
    Boot();
    EXPECT_EQ(Tutorial::TutorialPosition_BlockArea().CalcPosition(), std::nullopt);
}

TEST_F(TutorialTest, TheWorldMapAndTheAreaMapExplainThemselvesOnTheirFirstShowing) {
    Boot();
    CreateProfile("Aria");
    auto& progress = GameSave::CurrentPlayData->tutorial.progress;
    // Only these two are made unseen; the rest stay seen, so no other tutorial gets in between the
    // clicks.
    progress.Remove(TutorialType::WorldMap);
    progress.Remove(TutorialType::AreaMap);
    ASSERT_TRUE(Click("WorldMapButton"));
    EXPECT_EQ(Showing(), TutorialType::WorldMap);
    ReadTutorials();
    ASSERT_NE(Window<WorldMapUI>(), nullptr);
    ASSERT_TRUE(Click("SpotNameButton"));
    ASSERT_NE(Window<AreaUI>(), nullptr);
    EXPECT_EQ(Showing(), TutorialType::AreaMap) << "the map before the first room";
    // 65 frames are just over a second. The world map's tutorial needed no such wait, as no
    // expedition was running yet.
    Frames(65); // the expedition runs: the first second's taps are ignored
    ReadTutorials();
    EXPECT_TRUE(Seen(TutorialType::AreaMap));
}

} // namespace

namespace {

// The ending's story is the way to the ending: with no window to show it in, the ending opens at once.
TEST(TutorialHooksTest, TheEndingOpensEvenWhenItsStoryCannotBeShown) {
    // This runs without the shell fixture and needs the manager to be absent, since that is the
    // case under test; a manager left behind by another test would make it pointless.
    ASSERT_EQ(Nuvio::UIManager::Instance, nullptr);
    Tutorial::TutorialHooks::Install();
    bool opened = false;
    BattleTutorials::OnEndingDue([&] { opened = true; });
    // The hooks are global to the program, so they are taken out again before the check, whatever
    // its result.
    Tutorial::TutorialHooks::Uninstall();
    EXPECT_TRUE(opened);
}

} // namespace
