// The battle controller as the board's host: the board follows its state and clock, and the
// battle's record counts the board's breaks and combos through the board's own events.
#include <gtest/gtest.h>

#include "battle/BattleController.h"
#include "battle/BattleRecorder.h"
#include "battle/IBattleAreaMap.h"
#include "harness/FrameworkFixture.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzleBoardPicture.h"

namespace {

using Korvane::BattleController;
using Korvane::BattleState;

// Tests the controller without the headless run, giving it just the partners a case needs. On
// creation it becomes the current board host, and a board made afterwards picks it up and reads
// the play state through it. Breaks and combos travel the other way, from the board's events into
// the recorder once ListenTo has been called. State changes are set by hand here, with no frames
// between them.
class BattleHostTest : public FrameworkFixture {
protected:
    // The instance registry owns the controller, so this pointer is dead once DestroyAll has run.
    void SetUp() override {
        FrameworkFixture::SetUp();
        battle = BattleController::CreateInstance();
    }
    BattleController* battle = nullptr;
};

TEST_F(BattleHostTest, TheBoardFollowsTheControllerAndTheRecorderCountsWhatTheBoardReports) {
    EXPECT_EQ(Korvane::PuzzleBoardHost::Current(), battle);
    battle->SetNowPlaying(true);
    Korvane::PuzzleBoard* board = Korvane::PuzzleBoardPicture::Create({"AABAA", "BBABB", "SPGSP"});
    EXPECT_EQ(board->Host(), battle);
    auto* recorder = Korvane::BattleRecorder::CreateInstance();
    recorder->ListenTo(*board);
    board->OnBlockBreak.Raise(Korvane::PuzzleBlockType::Attack1, 3);
    board->OnBlockBreak.Raise(Korvane::PuzzleBlockType::Attack1, 1);
    board->OnComboCount.Raise(2);
    // Two breaks with powers 3 and 1 give a count of 2 but a recorded power of 3, not the sum of
    // 4.
    EXPECT_EQ(recorder->BlockCount().at(Korvane::PuzzleBlockType::Attack1), 2u);
    EXPECT_EQ(recorder->BlockPower().at(Korvane::PuzzleBlockType::Attack1), 3u);
    EXPECT_EQ(recorder->Combos().at(2), 1u);

    battle->SetGameState(BattleState::Ready);
    battle->SetGameState(BattleState::PlayRoom);
    EXPECT_TRUE(board->InPlayRoom());
    Nuvio::StaticInstanceRegistry::DestroyAll(); // the recorder goes before the board: nothing dangles
    // The board is still there after the registry is emptied. Raising its event again shows that
    // the recorder dropped its subscription; a handler left behind would run on a destroyed
    // object.
    board->OnBlockBreak.Raise(Korvane::PuzzleBlockType::Grape, 1);
    EXPECT_EQ(Korvane::PuzzleBoardHost::Current(), nullptr);
}

// Records what the controller asks of the area map, the way the map window is driven.
class AreaMapLog : public Korvane::IBattleAreaMap {
public:
    std::string calls;
    void Open() override { calls += "open "; }
    void Close() override { calls += "close "; }
    void LoadArea(int spotId) override { calls += "load" + std::to_string(spotId) + " "; }
    // The flags become letters, so both set gives "clearRI " and a reset alone gives "clearR ".
    void SetSpotClear(bool resetPosition, bool isInit) override {
        calls += std::string("clear") + (resetPosition ? "R" : "") + (isInit ? "I" : "") + " ";
    }
    void SetLoadedClearArea() override { calls += "restore "; }
    bool HasNextSpot() const override { return true; }
    void EnterLastSelected() override { calls += "reenter "; }
};

TEST_F(BattleHostTest, EnteringAndPlayingRoomsDrivesTheAreaMapAndNumbersTheRooms) {
    AreaMapLog map;
    battle->openAreaMap = [&map] { return &map; };
    auto info = std::make_shared<Korvane::BattleInfo>();
    info->spotData.id = 1;
    // With no save passed in, the expedition counts as new: nothing is marked as loaded and a
    // fresh record is made.
    battle->EnterBattle(info, nullptr);
    EXPECT_EQ(battle->CurBattleState, BattleState::Map);
    EXPECT_FALSE(battle->IsLoadedBattle);
    ASSERT_NE(battle->battleSave, nullptr) << "a new expedition gets a fresh resume record";
    EXPECT_GT(info->MaxRoomCount(), 0) << "the room table of spot 1 was read";
    battle->StartRoom(Korvane::RoomType::Battle);
    EXPECT_EQ(battle->CurrentRoomNumber, 1);
    battle->SetGameState(BattleState::PlayRoom);
    // Has to follow PlayRoom, since a clear asked for from Ready is refused.
    battle->SetGameState(BattleState::ClearRoom);
    battle->SetGameState(BattleState::Map);
    battle->StartRoom(Korvane::RoomType::Chest);
    EXPECT_EQ(battle->CurrentRoomNumber, 2);
    EXPECT_EQ(battle->CurrentRoomType, Korvane::RoomType::Chest);
    // Entering gives "load1 open clearRI", the first room closes the map, the return to Map gives
    // "open clearR" and the second room closes it again. The area is loaded once, and the initial
    // flag is set on the first showing but not on the return.
    EXPECT_EQ(map.calls, "load1 open clearRI close open clearR close ");
    battle->LeaveBattle();
    EXPECT_FALSE(battle->NowPlaying());
    // The controller lets go of the map on leaving, which matters here because the map is a local
    // of this test.
    EXPECT_EQ(battle->AreaMap(), nullptr);
}

} // namespace
