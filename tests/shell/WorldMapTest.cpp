// The world map and the area map in the running game: opening from the village, the spot buttons'
// taps, setting out, walking an area with rooms that end at once, leaving, and refused spots.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "ShellFixture.h"
#include "battle/BattleController.h"
#include "data/DataManager.h"
#include "data/SpotListData.h"
#include "engine/Assets.h"
#include "expedition/AreaGraphView.h"
#include "expedition/AreaUI.h"
#include "expedition/InstantRoomRunner.h"
#include "expedition/WorldMap.h"
#include "expedition/WorldMapSpotEntry.h"
#include "expedition/WorldMapUI.h"
#include "expedition/SeedEntryUI.h"
#include "battle/KeyHelpUI.h"
#include "battle/EnemyBase.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"
#include "engine/TextFormat.h"

using namespace Korvane;

namespace {

// The helpers below share one game and assume that OpenWorldMap ran first. They look windows up
// afresh on each call, because setting out closes the world map and a pointer kept from before
// would no longer be valid to use.
class WorldMapTest : public ShellFixture {
protected:
    // Boots, creates a profile and opens the map as a player would. It returns void because the
    // ASSERT macros need that. A failed ASSERT leaves only this helper, so the calling test
    // carries on after it.
    void OpenWorldMap(const std::string& profile = "Aria") {
        Boot();
        CreateProfile(profile);
        ASSERT_TRUE(Click("WorldMapButton"));
        ASSERT_NE(Window<WorldMapUI>(), nullptr);
    }
    // Null while the map window is closed, so code running after an expedition has begun must not
    // dereference it.
    WorldMap* Map() { return Window<WorldMapUI>() ? Window<WorldMapUI>()->worldMap : nullptr; }
    // Needs the map to be open. The button keeps its click count between calls: on a spot not yet
    // selected the first touch selects it, and a further touch on the same spot acts on it.
    void TouchButton(WorldMapButtonType type) {
        auto* button = Map()->Button(type);
        button->SimulateClick();
        Frames(3);
    }
    // A tap on a spot of the area map where the player sees it.
    void TapAreaSpot(AreaUI* area, AreaSpot* spot) {
        // The position is asked of the graph view at each tap and handed straight to its click
        // handler, so it is the view that decides which spot was hit, or that the spot is refused.
        Engine::PointerEvent e;
        e.position = area->GraphView()->ScreenPosition(*spot);
        area->GraphView()->OnPointerClick(e);
        Frames(2);
    }
    // Stays 0 until CountEntries has subscribed, even if an expedition starts.
    int expeditionsEntered = 0;
    // Counts state changes that lead into WaitLoad, which stands here for one expedition being set
    // out on. Call it once per test and before the taps: a second call would add a second
    // subscriber and count each entry twice.
    void CountEntries() {
        BattleController::Instance->OnBattleStateChange.Subscribe([this](BattleState, BattleState next) {
            if (next == BattleState::WaitLoad) ++expeditionsEntered;
        });
    }
};

TEST_F(WorldMapTest, OpensWithTheNextTargetSelectedItsNameAndItsResources) {
    OpenWorldMap();
    auto* first = Map()->Button(WorldMapButtonType::Spot1);
    EXPECT_TRUE(first->IsSelected());
    // The preselected spot opens with one click already counted although nobody touched it. One
    // more tap is therefore enough to set out, which is what the single clicks on SpotNameButton
    // in later tests rely on.
    EXPECT_EQ(first->_clickCount, 1);
    EXPECT_EQ(first->SelectionColor(), WorldMapSpotButton::_nextAreaSelect);
    EXPECT_EQ(TextOf("textSpotName"), "솔방울 둔덕");
    EXPECT_EQ(TextOf("textSpotResources"), "솔방울 둔덕에서 얻을 수 있는 자원");
    EXPECT_TRUE(Visible("textHint"));
    // The others keep their default looks: the village completed, spots 2 to 5 locked.
    EXPECT_EQ(Map()->Button(WorldMapButtonType::Linuas)->SelectionColor(), WorldMapSpotButton::_clearArea);
    EXPECT_EQ(Map()->Button(WorldMapButtonType::Spot3)->Selection(), 0.0f);
}

TEST_F(WorldMapTest, ALockedSpotShowsAQuestionMarkInRedAndATapDoesNothing) {
    OpenWorldMap();
    CountEntries();
    TouchButton(WorldMapButtonType::Spot4);
    auto* locked = Map()->Button(WorldMapButtonType::Spot4);
    EXPECT_TRUE(locked->IsSelected());
    EXPECT_FALSE(Map()->Button(WorldMapButtonType::Spot1)->IsSelected());
    EXPECT_EQ(TextOf("textSpotName"), "???");
    EXPECT_FALSE(Visible("textHint"));
    EXPECT_EQ(locked->SelectionColor(), WorldMapSpotButton::_lockedSelect);
    // Two more taps on the selected spot: on an open spot the first of them would already have set
    // out, so the count staying at 0 shows that the lock holds.
    TouchButton(WorldMapButtonType::Spot4);
    TouchButton(WorldMapButtonType::Spot4);
    EXPECT_EQ(expeditionsEntered, 0);
    EXPECT_FALSE(BattleController::Instance->NowPlaying());
}

TEST_F(WorldMapTest, TheVillageButtonShowsItsNameWithoutIconsAndATapOnlyClicks) {
    OpenWorldMap();
    CountEntries();
    TouchButton(WorldMapButtonType::Linuas);
    EXPECT_EQ(TextOf("textSpotName"), "리누아스");
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Visible("Icon" + std::to_string(i)));
    TouchButton(WorldMapButtonType::Linuas);
    EXPECT_EQ(expeditionsEntered, 0);
    EXPECT_NE(Window<WorldMapUI>(), nullptr);
}

// Spot1 opens with one click counted, so a single tap would enter at once. Moving the selection to
// the village first makes Spot1 start over: the touch on returning is click one with 0 entries,
// the next is click two with 1 entry.
TEST_F(WorldMapTest, TheSecondTapOnTheSelectedSpotEntersOnce) {
    OpenWorldMap();
    CountEntries();
    // A fresh touch on another button and back: the first tap only counts, the second sets out.
    TouchButton(WorldMapButtonType::Linuas);
    TouchButton(WorldMapButtonType::Spot1);
    EXPECT_EQ(expeditionsEntered, 0);
    TouchButton(WorldMapButtonType::Spot1);
    EXPECT_EQ(expeditionsEntered, 1);
    // Whatever else is tapped while the expedition runs, no second one starts.
    EXPECT_FALSE(WorldMapSpotEntry::Enter(1));
    EXPECT_EQ(expeditionsEntered, 1);
    // Setting out swaps the windows: the world map is gone and the area map is the one showing.
    EXPECT_EQ(Window<WorldMapUI>(), nullptr);
    ASSERT_NE(Window<AreaUI>(), nullptr);
    EXPECT_TRUE(Window<AreaUI>()->IsShowing());
}

TEST_F(WorldMapTest, ATouchEndingOnAnotherButtonDeselectsAndTheBackKeyClosesTheMap) {
    OpenWorldMap();
    auto* first = Map()->Button(WorldMapButtonType::Spot1);
    auto* second = Map()->Button(WorldMapButtonType::Spot2);
    Engine::PointerEvent e;
    // The release is delivered to the first button, but its position lies at the centre of the
    // second. The position, not the receiver, must decide where the touch ended.
    e.position = second->ScreenRect().Center();
    first->OnPointerUp(e); // the touch that began on the selected button ends on another
    EXPECT_EQ(Map()->_beginHittedButton, nullptr);
    EXPECT_FALSE(first->IsSelected());
    // Down from the 1 it had on opening, so an abandoned touch does not count towards setting out.
    EXPECT_EQ(first->_clickCount, 0);
    EXPECT_TRUE(first->IsBlinking()); // back to the next target's default look
    EXPECT_FALSE(Visible("textSpotName"));
    Back();
    Frames(3);
    EXPECT_EQ(Window<WorldMapUI>(), nullptr);
    EXPECT_FALSE(Find<Engine::Widget>("WorldMapButton")->FindByName("Selected")->IsVisible());
}

TEST_F(WorldMapTest, TheAreaMapsBackKeyShowsThePauseWindowOnlyOnTheMap) {
    int pauses = 0;
    // The hook is static and the lambda refers to a local of this test. It has to be cleared
    // before the test returns, or a later back key would call into a dead stack frame.
    AreaUI::showPauseWindow = [&pauses] { ++pauses; };
    OpenWorldMap();
    Click("SpotNameButton");
    auto* area = Window<AreaUI>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->OnBackButton());
    EXPECT_EQ(pauses, 1);
    // Starts a room, which takes the area map off the screen. The back key is then not the map's
    // to handle: it returns false and the count stays at 1.
    TapAreaSpot(area, area->Map().SelectableSpots().front());
    EXPECT_FALSE(area->OnBackButton()); // a room is being played
    EXPECT_EQ(pauses, 1);
    AreaUI::showPauseWindow = nullptr;
    // Ends the room so that the map is showing again. The false that follows can then only come
    // from the missing hook, not from a room in play.
    ASSERT_TRUE(InstantRoomRunner::EndRoom(area->Map()));
    EXPECT_FALSE(area->OnBackButton()); // no pause window to show
}

// Walks one room per turn of the loop. Before a tap CurrentRoomNumber equals rooms, the tap raises
// it to rooms + 1, and it keeps that value when the room ends, so the two agree again once rooms
// is incremented.
TEST_F(WorldMapTest, TheAreaIsWalkedToItsBossThroughTheBattleAndLeavingForgetsIt) {
    OpenWorldMap();
    ASSERT_TRUE(Click("SpotNameButton")); // the name label's tap is the selected button's
    auto* area = Window<AreaUI>();
    ASSERT_NE(area, nullptr);
    auto* battle = BattleController::Instance;
    // An index of -1 means that no area is drawn for the spot. Setting out stores the drawn index
    // in the profile, and it must be the one the area map shows.
    const int index = GameSave::CurrentPlayData->spotArea.GetAreaIndex(1);
    EXPECT_GE(index, 0);
    EXPECT_EQ(index, area->Map().AreaIndex());
    int rooms = 0;
    while (area->Map().HasNextSpot()) {
        const auto choices = area->Map().SelectableSpots();
        ASSERT_FALSE(choices.empty());
        // A room that does not follow is refused by a tap as well.
        for (const auto& spot : area->Map().Spots())
            if (spot->State() == AreaSpot::SpotState::Normal && !area->Map().CurrentSpot->IsNext(spot.get())) {
                // One refused tap per turn is enough. It must leave the state at Map, or the
                // proper tap after it would not start the expected room.
                TapAreaSpot(area, spot.get());
                break;
            }
        EXPECT_EQ(battle->CurBattleState, BattleState::Map);
        TapAreaSpot(area, choices.back());
        // Fatal on purpose: if no room had started, HasNextSpot could stay true and the loop would
        // never end.
        ASSERT_EQ(battle->CurrentRoomNumber, rooms + 1); // the room started
        // A room whose window this test does not open passes through its own skip by itself.
        if (battle->CurBattleState != BattleState::Map) {
            EXPECT_FALSE(area->IsShowing());
            // While a room is played the save names its node, and once the room is over the value
            // is -1 again, meaning that no room is pending.
            EXPECT_EQ(battle->battleSave->lastSelectedArea, choices.back()->NodeId());
            ASSERT_TRUE(InstantRoomRunner::EndRoom(area->Map()));
        }
        EXPECT_TRUE(area->IsShowing());
        EXPECT_EQ(battle->battleSave->lastSelectedArea, -1);
        ++rooms;
        EXPECT_EQ(battle->CurrentRoomNumber, rooms);
    }
    // Seven turns of the loop, seven entries in clearedArea and the label's 7 / 7 are three
    // separate counts of the same walk, and they have to agree.
    EXPECT_EQ(rooms, 7);
    EXPECT_EQ(battle->battleSave->clearedArea.size(), 7u);
    EXPECT_EQ(TextOf("textRoom"), "방 7 / 7");
    // Leaving clears the profile's drawn area: the index returns to -1 and the room kinds are
    // emptied, so the next expedition draws afresh.
    Click("LeaveButton");
    EXPECT_FALSE(battle->NowPlaying());
    EXPECT_EQ(Window<AreaUI>(), nullptr);
    EXPECT_EQ(GameSave::CurrentPlayData->spotArea.GetAreaIndex(1), -1);
    EXPECT_TRUE(GameSave::CurrentPlayData->spotArea.roomKinds.empty());
}

TEST_F(WorldMapTest, ARestartRightAfterSettingOutFindsTheSameMap) {
    OpenWorldMap();
    Click("SpotNameButton");
    // Both values are copies, not references, because the restart replaces the play data they are
    // read from.
    const int index = GameSave::CurrentPlayData->spotArea.GetAreaIndex(1);
    const auto kinds = GameSave::CurrentPlayData->spotArea.roomKinds;
    // No room was played and nothing was left in an orderly way, so whatever comes back had been
    // saved by setting out itself.
    Restart();
    Click("StartButton");
    ASSERT_NE(GameSave::CurrentPlayData, nullptr);
    EXPECT_EQ(GameSave::CurrentPlayData->spotArea.GetAreaIndex(1), index);
    // Fatal, because the loop below indexes the reloaded list by the size of the old one.
    ASSERT_EQ(GameSave::CurrentPlayData->spotArea.roomKinds.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(GameSave::CurrentPlayData->spotArea.roomKinds[i].roomType, kinds[i].roomType);
}

// F1 outside a fight: the key list in the village, on the world map and on the area map, closed
// by F1 again; in a room being played the fight's own F1 pauses first (BattleScreenTest).
TEST_F(WorldMapTest, F1OpensTheKeyListInTheVillageAndOnBothMapsAndF1AgainClosesIt) {
    auto f1 = [this] {
        Engine::Input::Instance().PushKey(Engine::Key::Help);
        Frames(3);
    };
    // Booted by hand instead of through OpenWorldMap, since the first round needs the village with
    // no map open.
    Boot();
    CreateProfile("Aria");
    // The order matters: each place is reached from the one before, and the key list has to be
    // closed again before the next button is clicked.
    for (const char* where : {"village", "world map", "area map"}) {
        SCOPED_TRACE(where);
        if (std::string(where) == "world map") Click("WorldMapButton");
        if (std::string(where) == "area map") Click("SpotNameButton");
        f1();
        ASSERT_NE(Window<KeyHelpUI>(), nullptr);
        f1();
        EXPECT_EQ(Window<KeyHelpUI>(), nullptr);
    }
    EXPECT_NE(Window<AreaUI>(), nullptr);
    TapAreaSpot(Window<AreaUI>(), Window<AreaUI>()->Map().SelectableSpots().front());
    // Gives the room time to get from loading to PlayRoom. The state is asserted before F1 is
    // pushed, since the key behaves differently only once the fight is running.
    Frames(120);
    ASSERT_EQ(BattleController::Instance->CurBattleState, BattleState::PlayRoom);
    f1();
    EXPECT_NE(Window<KeyHelpUI>(), nullptr);
    EXPECT_TRUE(BattleController::Instance->NowPause) << "the fight's F1 pauses and shows the list";
    f1();
    EXPECT_NE(Window<KeyHelpUI>(), nullptr) << "in a fight F1 does not toggle the list away";
}

// What a typed seed fixes: the area drawn for the spot, its room kinds, and the first room's
// enemy and board. Each run sets out from the world map as a player does and leaves again.
class TypedSeedTest : public WorldMapTest {
protected:
    // Everything one seed is expected to determine, compared field by field by the defaulted
    // operator. The initial values remain where a run never got that far.
    struct Run {
        int areaIndex = -1;
        std::vector<int> roomKinds; // each spot's node and the kind it shows
        int enemy = 0;
        std::vector<int> board;
        std::uint64_t savedSeed = 0;
        bool operator==(const Run&) const = default;
    };
    // Plays one run and returns what it saw. It returns a value, so it cannot use ASSERT; a
    // missing window is reported with ADD_FAILURE and the partly filled run is returned. It leaves
    // the expedition at the end, so that it can be called again.
    Run SetOutWith(const std::string& typed) {
        Run run;
        // The first call finds the map already open; later calls start from the village after
        // leaving.
        if (!Window<WorldMapUI>()) Click("WorldMapButton");
        EXPECT_TRUE(Click("SeedButton"));
        auto* field = Find<Engine::InputField>("seedField");
        if (!field) {
            ADD_FAILURE() << "no seed field";
            return run;
        }
        field->SetText(typed);
        Click("SeedGoButton");
        auto* area = Window<AreaUI>();
        if (!area) {
            ADD_FAILURE() << "no area map after the seed " << typed;
            return run;
        }
        auto* battle = BattleController::Instance;
        // Seed, index and kinds are read before LeaveBattle below, because leaving resets the area
        // index to -1 and empties the room kinds.
        run.savedSeed = battle->battleSave->seed;
        run.areaIndex = GameSave::CurrentPlayData->spotArea.GetAreaIndex(1);
        // Packs two numbers into one: node 3 with icon 2 gives 302. The pairs stay distinct as
        // long as icons are below 100.
        for (const auto& spot : area->Map().Spots()) run.roomKinds.push_back(spot->NodeId() * 100 + spot->Icon());
        // The first selectable spot is taken in each run, so that runs with equal seeds compare
        // the same room.
        TapAreaSpot(area, area->Map().SelectableSpots().front());
        Frames(30);
        // Remains 0 when no enemy appeared. The test expects a nonzero id, so two runs without an
        // enemy cannot pass as equal.
        if (const EnemyBase* enemy = battle->enemyInfo.EnemyAvatar) run.enemy = enemy->npcId;
        // Blocks are listed in a fixed order, h outside and v inside, so equal lists mean equal
        // boards. A cell without a block is skipped, which the expected count of 35 would reveal.
        if (PuzzleBoard* board = battle->board)
            for (int h = 0; h < board->horizonCount; ++h)
                for (int v = 0; v < board->verticalCount; ++v)
                    if (const PuzzleBlock* block = board->GetBlock(h, v)) run.board.push_back(static_cast<int>(block->BlockType));
        battle->LeaveBattle();
        Frames(30);
        ReadTutorials();
        return run;
    }
};

TEST_F(TypedSeedTest, TheSameTypedSeedGivesTheSameAreaAndFirstRoomAndAnotherSeedDoesNot) {
    OpenWorldMap();
    const Run first = SetOutWith("424242");
    EXPECT_EQ(first.savedSeed, 424242u) << "the resume record keeps the typed seed";
    EXPECT_FALSE(first.roomKinds.empty());
    EXPECT_NE(first.enemy, 0);
    EXPECT_EQ(first.board.size(), 35u);
    // Spaces around the digits are ignored: the saved seed is part of the comparison and must
    // again be 424242.
    const Run again = SetOutWith(" 424242 ");
    EXPECT_TRUE(again == first) << "same seed, same map and draws";
    const Run other = SetOutWith("7");
    EXPECT_EQ(other.savedSeed, 7u);
    // Only the boards are compared. Two seeds can easily share an area index or an enemy, but
    // hardly all 35 blocks.
    EXPECT_NE(other.board, first.board) << "another seed draws another board";
}

// A text that is not a seed keeps the window open with its reason; nothing sets out.
TEST_F(TypedSeedTest, ATextThatIsNotASeedIsExplainedAndNothingSetsOut) {
    OpenWorldMap();
    CountEntries();
    // The largest seed is 18446744073709551615, the top of an unsigned 64-bit number. The first
    // too-large case is exactly one more and must not wrap to 0, just as -1 must not wrap to the
    // maximum.
    const struct {
        const char* typed;
        const char* key;
    } cases[] = {{"", "Seed/Empty"}, {"12a", "Seed/NotDigits"}, {"-1", "Seed/NotDigits"},
                 {"18446744073709551616", "Seed/TooLarge"},
                 // 21 digits: refused whole, never cut to a 20-digit seed nobody typed
                 {"123456789012345678901", "Seed/TooLarge"}};
    Click("SeedButton");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The window stays open after a refusal, so each text simply replaces the one before it.
        Find<Engine::InputField>("seedField")->SetText(c.typed);
        Click("SeedGoButton");
        ASSERT_NE(Window<SeedEntryUI>(), nullptr);
        EXPECT_TRUE(Visible("textSeedProblem"));
        EXPECT_EQ(TextOf("textSeedProblem"), Engine::TextFormat::Of(L(c.key), "18446744073709551615"));
    }
    EXPECT_EQ(expeditionsEntered, 0);
    Click("SeedCancelButton");
    EXPECT_EQ(Window<SeedEntryUI>(), nullptr);
    EXPECT_NE(Window<WorldMapUI>(), nullptr);
    // Only a spot one can set out for offers a seed.
    TouchButton(WorldMapButtonType::Spot4);
    EXPECT_FALSE(Visible("SeedButton"));
    TouchButton(WorldMapButtonType::Linuas);
    EXPECT_FALSE(Visible("SeedButton"));
}

// Gives each test a private copy of the assets to damage. The damage has to be done before
// OpenWorldMap boots the game on that copy.
class BrokenSpotTest : public WorldMapTest {
protected:
    void SetUp() override {
        WorldMapTest::SetUp();
        _previous = Engine::Assets::Root();
        // Tests run side by side: each its own copy.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The name of a parameterized test contains a slash before its case name, which in a path
        // would mean a subdirectory.
        std::replace(name.begin(), name.end(), '/', '_');
        _copy = std::filesystem::temp_directory_path() / ("korvane_broken_spot_" + std::to_string(::getpid()) + "_" + name);
        // Process ids are reused, and a plain recursive copy fails on files that already exist, so
        // the remains of an aborted run have to go first.
        std::filesystem::remove_all(_copy);
        std::filesystem::copy(_previous, _copy, std::filesystem::copy_options::recursive);
        Engine::Assets::SetRoot(_copy);
    }
    // The game is torn down while its assets still exist, then the root is set back, and only then
    // is the copy deleted, so the root never points to a missing directory.
    void TearDown() override {
        WorldMapTest::TearDown();
        Engine::Assets::SetRoot(_previous);
        std::filesystem::remove_all(_copy);
    }
    std::filesystem::path _previous, _copy;
};

// The breaking step is a plain function pointer, so its lambdas cannot capture anything. The name
// becomes part of the test's name and must be unique and made of letters and digits.
struct BrokenCase {
    const char* name;
    void (*breakIt)(const std::filesystem::path& root);
};

class BrokenSpotRefusal : public BrokenSpotTest, public ::testing::WithParamInterface<BrokenCase> {};

// The refusal has to come before anything is written: the stored play data is compared as a whole
// string from before and after the click, and the drawn index must still be -1.
TEST_P(BrokenSpotRefusal, GetsAPopupAndNothingOfTheProfileChanges) {
    GetParam().breakIt(_copy);
    OpenWorldMap();
    CountEntries();
    const std::string key = GameSave::CurrentUserProfile()->GetPlayDataFileName();
    const auto before = GameSave::LoadLocalString(key);
    Click("SpotNameButton");
    EXPECT_EQ(PopupText(), "이 지역의 정보가 손상되어 탐험을 떠날 수 없습니다.");
    EXPECT_EQ(expeditionsEntered, 0);
    EXPECT_FALSE(BattleController::Instance->NowPlaying());
    EXPECT_EQ(GameSave::CurrentPlayData->spotArea.GetAreaIndex(1), -1);
    EXPECT_EQ(GameSave::LoadLocalString(key), before);
    EXPECT_NE(Window<WorldMapUI>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSpotRefusal,
    ::testing::Values(BrokenCase{"GraphsThatDoNotParse",
                                 [](const std::filesystem::path& root) {
                                     // Both graphs are cut off inside their array. If one stayed
                                     // intact, the spot could still be opened with it.
                                     for (const char* f : {"Area/Area1/Area1_A.json", "Area/Area1/Area1_B.json"})
                                         std::ofstream(root / f) << "{ \"nodes\": [";
                                 }},
                      BrokenCase{"NoRoomTable",
                                 [](const std::filesystem::path& root) { std::filesystem::remove(root / "Data/Spot_1.csv"); }},
                      BrokenCase{"EmptyEnemyList",
                                 [](const std::filesystem::path& root) {
                                     // The table exists and has a row for room 1 with a filled
                                     // elite list, so the empty npcList is the only thing wrong
                                     // with it.
                                     std::ofstream(root / "Data/Spot_1.csv")
                                         << "roomId,npcList,eliteList,balanceId,rewardBalanceId\n1,[],[111],101,101\n";
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrokenSpotTest, ASpotWithoutARowIsReportedWithTheSpotDataError) {
    // Overwrites the table with a single row for spot 2, so the lookup for spot 1 finds nothing
    // although the file itself reads well.
    std::ofstream(_copy / "Data/SpotList.csv")
        << "id,name,scene,ingame_shop_id,ore_common,ore_uncommon,food_common,food_uncommon,rare,rooms,BGM\n"
           "2,Spot/Name_2,Spot2,2,101,102,201,202,1002,Room/EnvSet_2,Sound/BGM/Spot2\n";
    OpenWorldMap();
    Click("SpotNameButton");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "스팟 정보 (SpotData)가 없습니다."));
    EXPECT_NE(Popup(), nullptr);
    EXPECT_FALSE(BattleController::Instance->NowPlaying());
}

} // namespace
