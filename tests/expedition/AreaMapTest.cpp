/*
 * Drives an AreaMap through a small spot whose graph and room table are written to disk for each
 * test. LoadArea picks a graph and settles its random rooms, SetSpotClear opens the successors of
 * the current node, and OnSelectSpot enters one of them and starts a room on the battle
 * controller. The fixture's play data and record variables are shared between maps, so building a
 * second map over them acts as a restart. Other tests cover resuming, forgetting a spot and
 * refusing a broken one.
 */
#include <gtest/gtest.h>

#include <set>

#include "AreaFixture.h"
#include "expedition/InstantRoomRunner.h"
#include "expedition/StageGraphLoader.h"
#include "expedition/StageNode_Room.h"

using namespace Korvane;
using State = AreaSpot::SpotState;

namespace {

class AreaMapTest : public AreaFixture {};

TEST_F(AreaMapTest, TheFirstShowingMarksTheStartSoItsSuccessorsCanBeChosenWithoutRecordingAnything) {
    assets.Write("Area/Area9/A.json", Diamond("Chest"));
    AreaMap map(Context());
    ASSERT_TRUE(map.LoadArea(9));
    // Loading alone opens nothing. The call below does, and its second argument marks a first
    // showing, so the start is not added to the cleared list.
    EXPECT_TRUE(map.SelectableSpots().empty());
    map.SetSpotClear(true, true);
    EXPECT_EQ(Ids(map.SelectableSpots()), (std::vector<int>{1, 2}));
    EXPECT_TRUE(clearedArea.empty());
}

TEST_F(AreaMapTest, RoomsFollowTheGraphAndTheLastOneHasNoSuccessor) {
    assets.Write("Area/Area9/A.json", Diamond("Chest"));
    AreaMap map(Context());
    ASSERT_TRUE(map.LoadArea(9));
    map.SetSpotClear(true, true);
    // The path takes one branch of the diamond, then the bonfire and the boss. The selected id is
    // stored on entry and set back to -1 when the room ends, so a value left there means an
    // interrupted room. The start is not a room, hence three rooms for four nodes.
    for (int id : {2, 3, 4}) {
        ASSERT_TRUE(map.FindSpot(id)->OnSelectSpot()) << id;
        EXPECT_EQ(lastSelectedArea, id);
        ASSERT_TRUE(InstantRoomRunner::EndRoom(map));
        EXPECT_EQ(lastSelectedArea, -1);
    }
    EXPECT_EQ(battle->CurrentRoomNumber, 3);
    EXPECT_EQ(roomsStarted, 3);
    EXPECT_FALSE(map.HasNextSpot());
    EXPECT_EQ(clearedArea, (std::vector<int>{2, 3, 4}));
}

TEST_F(AreaMapTest, ANodeThatDoesNotFollowTheCurrentOneIsRefused) {
    assets.Write("Area/Area9/A.json", Diamond("Chest"));
    AreaMap map(Context());
    ASSERT_TRUE(map.LoadArea(9));
    map.SetSpotClear(true, true);
    // Node 0 is where the player already stands, and 3 and 4 lie further than one step away. A
    // refusal must leave the current node and the record as they were.
    for (int id : {0, 3, 4}) EXPECT_FALSE(map.FindSpot(id)->OnSelectSpot()) << id;
    EXPECT_EQ(roomsStarted, 0);
    EXPECT_EQ(lastSelectedArea, -1);
    EXPECT_EQ(map.CurrentSpot->NodeId(), 0);
}

TEST_F(AreaMapTest, ADoubleTapEntersOnceAndTheOtherBranchIsClosedWhileTheRoomRuns) {
    assets.Write("Area/Area9/A.json", Diamond("Chest"));
    AreaMap map(Context());
    ASSERT_TRUE(map.LoadArea(9));
    map.SetSpotClear(true, true);
    EXPECT_TRUE(map.FindSpot(1)->OnSelectSpot());
    // No room has ended since the first tap, so both the same node and its sibling must be
    // refused, and the room number stays at 1.
    EXPECT_FALSE(map.FindSpot(1)->OnSelectSpot());
    EXPECT_FALSE(map.FindSpot(2)->OnSelectSpot());
    EXPECT_EQ(roomsStarted, 1);
    EXPECT_EQ(battle->CurrentRoomNumber, 1);
}

TEST_F(AreaMapTest, TheGraphChoiceAndTheRandomKindsAreRecordedAsSoonAsTheMapIsBuilt) {
    assets.Write("Area/Area9/A.json", Diamond());
    assets.Write("Area/Area9/B.json", Diamond());
    assets.Write("Area/Area9/C.json", Diamond());
    AreaMap map(Context());
    ASSERT_TRUE(map.LoadArea(9));
    // One save covers both the chosen graph and the kind drawn for node 2.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(playData.spotArea.GetAreaIndex(9), map.AreaIndex());
    const RoomType* kept = playData.spotArea.FindRoomKind(9, 2);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(dynamic_cast<StageNode_Room*>(map.FindSpot(2)->Node())->SpotRoomType(), *kept);

    // A restart: another stream, the same map.
    for (std::uint64_t seed : {1u, 2u, 3u, 99u}) {
        // With other seeds a new draw among three graphs and eight kinds would soon differ, so a
        // match shows that the choices are read back from the play data.
        random.Seed(seed);
        AreaMap again(Context());
        ASSERT_TRUE(again.LoadArea(9));
        EXPECT_EQ(again.AreaIndex(), map.AreaIndex());
        EXPECT_EQ(again.FindSpot(2)->Icon(), static_cast<int>(*kept));
    }
}

TEST_F(AreaMapTest, AStoredIndexNamesTheGraphByFileNameOrder) {
    // B is written before A so that the order of creation cannot pass for the order of names.
    // Index 1 must mean B, whose node 2 is a chest where A has ore.
    assets.Write("Area/Area9/B.json", Diamond("Chest"));
    assets.Write("Area/Area9/A.json", Diamond("Ore"));
    EXPECT_EQ(StageGraphLoader::SpotGraphFiles(9), (std::vector<std::string>{"Area/Area9/A.json", "Area/Area9/B.json"}));
    playData.spotArea.SaveArea(9, 1);
    AreaMap map(Context());
    ASSERT_TRUE(map.LoadArea(9));
    EXPECT_EQ(map.Graph()->file, "Area/Area9/B.json");
    EXPECT_EQ(map.FindSpot(2)->Icon(), static_cast<int>(RoomType::Chest));
}

TEST_F(AreaMapTest, AStoredIndexOutOfRangeIsReplacedByAFreshDraw) {
    assets.Write("Area/Area9/A.json", Diamond("Chest"));
    // Only index 0 exists with a single file. The new draw also has to replace the stored 5.
    playData.spotArea.SaveArea(9, 5);
    AreaMap map(Context());
    ASSERT_TRUE(map.LoadArea(9));
    EXPECT_EQ(map.AreaIndex(), 0);
    EXPECT_EQ(playData.spotArea.GetAreaIndex(9), 0);
}

TEST_F(AreaMapTest, ARandomNodeNeverBecomesABossAndCoversTheOtherEightKinds) {
    Engine::Random draws(3);
    std::set<RoomType> seen;
    // 2000 draws leave practically no chance of missing one of eight evenly drawn kinds, and the
    // fixed seed makes the result repeatable.
    for (int i = 0; i < 2000; ++i) seen.insert(StageNode_Room::DrawRandomRoomType(draws));
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_FALSE(seen.count(RoomType::Boss));
    EXPECT_FALSE(seen.count(RoomType::Random));
}

TEST_F(AreaMapTest, ResumingRestoresClearedNodesAndReentersTheInterruptedRoomOnly) {
    assets.Write("Area/Area9/A.json", Diamond("Chest"));
    clearedArea = {1};
    lastSelectedArea = 3;
    battle->CurrentRoomNumber = 1; // the saved number 2 minus one: the room restarts as room 2
    AreaMap map(Context());
    ASSERT_TRUE(map.LoadArea(9));
    map.SetSpotClear(true, true); // the first showing marks the start's successors
    // The cleared nodes must be restored before the last room is entered: node 3 follows node 1,
    // so it can be entered only once node 1 is the current node.
    map.SetLoadedClearArea();
    map.EnterLastSelected();
    EXPECT_EQ(map.CurrentSpot->NodeId(), 3);
    EXPECT_EQ(roomsStarted, 1);
    EXPECT_EQ(battle->CurrentRoomNumber, 2);
    // The start's other branch is not open to a jump.
    EXPECT_EQ(map.FindSpot(2)->State(), State::Normal);
    // The first showing had opened node 2 next to node 1. Restoring node 1 as cleared has to close
    // it again.
    EXPECT_FALSE(map.FindSpot(2)->OnSelectSpot());
    EXPECT_EQ(map.FindSpot(1)->State(), State::Cleared);
}

TEST_F(AreaMapTest, ResumingSkipsUnknownIdsAndASavedNodeThatDoesNotFollow) {
    assets.Write("Area/Area9/A.json", Diamond("Chest"));
    // Id 77 is not in the graph and is passed over. Node 1 leads only to 3, so the saved node 4 is
    // not entered and the player waits at node 1 with 3 open.
    clearedArea = {1, 77};
    lastSelectedArea = 4; // the boss does not follow node 1
    AreaMap map(Context());
    ASSERT_TRUE(map.LoadArea(9));
    map.SetLoadedClearArea();
    map.EnterLastSelected();
    EXPECT_EQ(map.CurrentSpot->NodeId(), 1);
    EXPECT_EQ(roomsStarted, 0);
    EXPECT_EQ(Ids(map.SelectableSpots()), (std::vector<int>{3}));
}

TEST_F(AreaMapTest, ARoomThatEndsWithoutAClearStillClearsItsNode) {
    // A timed-out resource room (SkipRoom) is the room's normal end: back on the map its node is cleared.
    assets.Write("Area/Area9/A.json", Diamond("Ore"));
    AreaMap map(Context());
    ASSERT_TRUE(map.LoadArea(9));
    map.SetSpotClear(true, true);
    ASSERT_TRUE(map.FindSpot(2)->OnSelectSpot());
    battle->SetGameState(BattleController::BattleState::PlayRoom);
    battle->SetGameState(BattleController::BattleState::SkipRoom);
    battle->SetGameState(BattleController::BattleState::Map);
    // With false as the second argument the current node is recorded as cleared, unlike at the
    // first showing.
    map.SetSpotClear(true, false);
    EXPECT_EQ(clearedArea, (std::vector<int>{2}));
    EXPECT_EQ(Ids(map.SelectableSpots()), (std::vector<int>{3}));
}

TEST_F(AreaMapTest, LeavingForgetsTheGraphAndTheKeptKinds) {
    assets.Write("Area/Area9/A.json", Diamond());
    AreaMap map(Context());
    ASSERT_TRUE(map.LoadArea(9));
    map.ForgetArea();
    EXPECT_EQ(playData.spotArea.GetAreaIndex(9), -1);
    EXPECT_EQ(playData.spotArea.FindRoomKind(9, 2), nullptr);
    // The one save counted here is from LoadArea.
    EXPECT_EQ(saves, 1) << "forgetting is written by the hand-over, with the loot it goes with";
}

TEST_F(AreaMapTest, SpotsArePlacedFromTheirNodesWithTheYAxisFlippedAndBossesDoubled) {
    assets.Write("Area/Area9/A.json", Diamond("Chest"));
    AreaMap map(Context());
    ASSERT_TRUE(map.LoadArea(9));
    // The x coordinate is kept, while y is negated and then shifted by 100, so the node that was
    // higher in the file gets the smaller y.
    EXPECT_FLOAT_EQ(map.FindSpot(1)->Position().x, 300);
    EXPECT_FLOAT_EQ(map.FindSpot(1)->Position().y, 0);   // -100 + 100
    EXPECT_FLOAT_EQ(map.FindSpot(2)->Position().y, 200); // 100 + 100
    EXPECT_FLOAT_EQ(map.FindSpot(4)->Scale(), 2);
    // The start node has no room kind to show, so its icon is -1.
    EXPECT_EQ(map.FindSpot(0)->Icon(), -1);
}

// One way in which a spot can be unusable. The name becomes part of the test's name, so it may
// hold only letters and digits.
struct BrokenSpot {
    const char* name;
    const char* graph; // nullptr: no graph file
    int rooms;         // room rows written
};

class AreaMapRefusal : public AreaFixture, public ::testing::WithParamInterface<BrokenSpot> {};

TEST_P(AreaMapRefusal, ABrokenSpotIsRefusedWithALoggedErrorAndTheSaveUntouched) {
    const BrokenSpot& c = GetParam();
    // Replaces the six rows the fixture wrote. A count of 0 leaves only the header line, which
    // makes a sound graph fail for lack of rooms.
    WriteRooms(9, c.rooms);
    if (c.graph) assets.Write("Area/Area9/A.json", c.graph);
    AreaMap map(Context());
    EXPECT_FALSE(map.LoadArea(9));
    EXPECT_FALSE(map.IsLoaded());
    EXPECT_FALSE(map.LastError().empty());
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 1);
    // A refusal comes before anything is stored: no save, no graph index and no room kinds.
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(playData.spotArea.GetAreaIndex(9), -1);
    EXPECT_TRUE(playData.spotArea.roomKinds.empty());
}

// In the cycle case node 2 leads back to 1 as well as on to the boss, so being able to reach the
// end is not enough for a graph to be accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, AreaMapRefusal,
    ::testing::Values(
        BrokenSpot{"NoGraph", nullptr, 6}, BrokenSpot{"NotJson", "{ nodes: [", 6},
        BrokenSpot{"NoRoomRows", R"({"nodes": [{"id": 0, "type": "StageNode_Start", "position": [0, 0], "next": [1]},
            {"id": 1, "type": "StageNode_End", "roomType": "Boss", "position": [300, 0]}]})", 0},
        BrokenSpot{"Cycle", R"({"nodes": [{"id": 0, "type": "StageNode_Start", "position": [0, 0], "next": [1]},
            {"id": 1, "type": "StageNode_Default", "roomType": "Battle", "position": [300, 0], "next": [2]},
            {"id": 2, "type": "StageNode_Default", "roomType": "Battle", "position": [600, 0], "next": [1, 3]},
            {"id": 3, "type": "StageNode_End", "roomType": "Boss", "position": [900, 0]}]})", 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AreaMapTest, ABrokenStoredGraphRefusesTheSpotRatherThanSwitchingGraphs) {
    assets.Write("Area/Area9/A.json", Diamond("Chest"));
    assets.Write("Area/Area9/B.json", "not json");
    // Index 1 is B, the broken file. The map must fail and keep the index, although A could be
    // loaded.
    playData.spotArea.SaveArea(9, 1);
    AreaMap map(Context());
    EXPECT_FALSE(map.LoadArea(9));
    EXPECT_EQ(playData.spotArea.GetAreaIndex(9), 1);
    // Without a stored index, only the sound graph is drawn.
    playData.spotArea.RemoveArea(9);
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        random.Seed(seed);
        // A successful load stores its index, so it has to be removed each time or only the first
        // seed would draw.
        playData.spotArea.RemoveArea(9);
        AreaMap fresh(Context());
        ASSERT_TRUE(fresh.LoadArea(9));
        EXPECT_EQ(fresh.AreaIndex(), 0);
    }
}

} // namespace
