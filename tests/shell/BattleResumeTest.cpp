// Resuming an interrupted expedition in the running game: the record written at a room start and on
// the way back to the map, the question at the next start (Yes resumes where it was saved, No
// clears), leaving clears it, and records that cannot be resumed are refused and removed.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "battle/AttackInfo.h"
#include "battle/BattleController.h"
#include "battle/DamageInfo.h"
#include "battle/EnemyBase.h"
#include "battle/BattleResumeStore.h"
#include "expedition/AreaGraphView.h"
#include "expedition/AreaUI.h"
#include "expedition/InstantRoomRunner.h"
#include "shell/BattleResumeQuestion.h"

using namespace Korvane;

namespace {

class BattleResumeTest : public ShellFixture {
protected:
    void SetOut() {
        ASSERT_TRUE(SetOutForSpotOne());
        ASSERT_NE(Area(), nullptr);
    }
    AreaUI* Area() { return Window<AreaUI>(); }
    // Enters the first room the map offers; its node id.
    int EnterFirstRoom() {
        AreaSpot* spot = Area()->Map().SelectableSpots().front();
        Engine::PointerEvent e;
        e.position = Area()->GraphView()->ScreenPosition(*spot);
        Area()->GraphView()->OnPointerClick(e);
        Frames(2);
        return spot->NodeId();
    }
    static std::string Key() { return *BattleResumeStore::Key(); }
    static std::shared_ptr<BattleSave> Stored() { return BattleResumeStore::Load(); }
    void StartAgain() {
        Restart();
        Click("StartButton");
    }
    BattleController* Battle() { return BattleController::Instance; }
    // Plays the room entered until its enemy falls to one heavy hit; true once the room is cleared.
    bool KillTheEnemy() {
        for (int i = 0; i < 600 && Battle()->CurBattleState != BattleState::PlayRoom; ++i) Frames(1);
        EnemyBase* enemy = Battle()->enemyInfo.EnemyAvatar;
        if (!enemy) return false;
        AttackInfo* hit = AttackInfo::Take();
        hit->baseDamage->damage = 1.0e6f;
        enemy->TakeDamage(hit);
        for (int i = 0; i < 600 && Battle()->CurBattleState == BattleState::PlayRoom; ++i) Frames(1);
        return Battle()->CurBattleState == BattleState::ClearRoom;
    }
};

TEST_F(BattleResumeTest, ASaveTakenAtARoomStartResumesIntoThatRoomWithTheSameEnemyAndBoard) {
    SetOut();
    const int node = EnterFirstRoom();
    ASSERT_EQ(Battle()->CurrentRoomNumber, 1);
    auto saved = Stored();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->spotID, 1);
    EXPECT_EQ(saved->roomNumber, 1);
    EXPECT_EQ(saved->lastSelectedArea, node);
    EXPECT_EQ(saved->lastSelectedEnemy, Battle()->battleSave->lastSelectedEnemy);
    EXPECT_GT(saved->maxHp, 0.0f);
    Battle()->battleSave->battleInventory.IncreaseItem(100, 7, true); // loot gathered so far
    ASSERT_TRUE(BattleResumeStore::Write(*Battle(), false));

    StartAgain();
    EXPECT_EQ(PopupText(), L(BattleResumeQuestion::ContinueKey));
    Click("YesButton");
    ASSERT_TRUE(Battle()->NowPlaying());
    EXPECT_TRUE(Battle()->IsLoadedBattle);
    EXPECT_EQ(Battle()->CurrentRoomNumber, 1) << "the same room number starts anew";
    EXPECT_EQ(Battle()->battleSave->lastSelectedArea, node);
    EXPECT_EQ(Battle()->battleSave->lastSelectedEnemy, saved->lastSelectedEnemy);
    EXPECT_EQ(Battle()->battleSave->seed, saved->seed);
    EXPECT_EQ(Battle()->expeditionInfo->maxHp, saved->maxHp);
    EXPECT_FALSE(Area()->IsShowing()) << "the room is being played, not the map";
    EXPECT_GT(Battle()->battleSave->battleInventory.commonOreID, 0) << "the loot knows the spot's resources again";
    EXPECT_EQ(Battle()->battleSave->battleInventory.items.at(100).Get(), 7) << "the loot carries on";
}

// The room's meeting and kill are counted once whether or not the play data was saved before the
// game stopped: what the save holds is not counted again, what it lost is counted when the room is
// played again.
TEST_F(BattleResumeTest, ARoomPlayedAgainAfterAStopCountsItsMeetingAndKillOnce) {
    const struct {
        const char* what;
        bool killed;    // the enemy fell (its kill is saved at once) before the stop
        bool saved;     // otherwise: the play data was saved after the meeting
    } cases[] = {{"stopped before any save", false, false}, {"stopped after a save", false, true},
                 {"stopped on the clear screen", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetOut();
        EnterFirstRoom();
        const int npc = Battle()->battleSave->lastSelectedEnemy;
        ASSERT_NE(npc, -1);
        auto book = [npc] { return &GameSave::CurrentPlayData->monsterBook; };
        ASSERT_EQ(book()->GetMonsterMeetCount(npc), 1u);
        if (c.killed) {
            ASSERT_TRUE(KillTheEnemy());
        }
        if (c.saved) GameSave::SaveCurrentUserPlayData();
        EXPECT_EQ(book()->GetMonsterKillCount(npc), c.killed ? 1u : 0u);

        StartAgain();
        Click("YesButton");
        ASSERT_EQ(Battle()->battleSave->lastSelectedEnemy, npc);
        EXPECT_EQ(book()->GetMonsterMeetCount(npc), 1u);
        ASSERT_TRUE(KillTheEnemy());
        EXPECT_EQ(book()->GetMonsterKillCount(npc), 1u);
        ShutDown();
        Engine::Preferences::SetBackend(nullptr);
    }
}

// The loot was saved in the player's inventory, with the day counted, but the game stopped before
// the record went: playing it again would pay nothing but count its rooms and missions twice.
TEST_F(BattleResumeTest, ARecordWhoseLootWasAlreadyPaidIsClearedWithoutAQuestion) {
    SetOut();
    EnterFirstRoom();
    ASSERT_TRUE(InstantRoomRunner::EndRoom(Area()->Map()));
    auto paid = Stored();
    ASSERT_NE(paid, nullptr);
    ASSERT_EQ(paid->startPlayDate, static_cast<unsigned>(GameSave::CurrentPlayData->playDate));
    GameSave::CurrentPlayData->playDate = Save::SaveUInt(GameSave::CurrentPlayData->playDate + 1u);
    GameSave::SaveCurrentUserPlayData();

    StartAgain();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(Battle()->NowPlaying());
    EXPECT_EQ(Engine::Preferences::GetString(Key()), "");
}

TEST_F(BattleResumeTest, ASaveTakenOnTheMapResumesOnTheMapAndTheNextRoomGetsTheNextNumber) {
    SetOut();
    const int node = EnterFirstRoom();
    ASSERT_TRUE(InstantRoomRunner::EndRoom(Area()->Map()));
    auto saved = Stored();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->roomNumber, 1);
    EXPECT_EQ(saved->lastSelectedArea, -1);
    EXPECT_EQ(saved->lastSelectedEnemy, -1);
    EXPECT_EQ(saved->lastSelectedEvent, EventRoomType::Count);
    EXPECT_EQ(saved->clearedArea, (std::vector<int>{node}));

    StartAgain();
    Click("YesButton");
    ASSERT_TRUE(Battle()->NowPlaying());
    EXPECT_EQ(Battle()->CurBattleState, BattleState::Map);
    ASSERT_NE(Area(), nullptr);
    EXPECT_TRUE(Area()->IsShowing());
    EXPECT_EQ(Area()->Map().CurrentSpot->NodeId(), node);
    EnterFirstRoom();
    EXPECT_EQ(Battle()->CurrentRoomNumber, 2);
}

TEST_F(BattleResumeTest, DecliningClearsTheRecordSoTheNextStartAsksNothing) {
    SetOut();
    EnterFirstRoom();
    StartAgain();
    Click("NoButton");
    EXPECT_FALSE(Battle()->NowPlaying());
    EXPECT_EQ(Engine::Preferences::GetString(Key()), "");
    StartAgain();
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(BattleResumeTest, LeavingTheExpeditionClearsTheRecord) {
    SetOut();
    EnterFirstRoom();
    ASSERT_TRUE(InstantRoomRunner::EndRoom(Area()->Map()));
    ASSERT_NE(Stored(), nullptr);
    Click("LeaveButton");
    EXPECT_FALSE(Battle()->NowPlaying());
    EXPECT_EQ(Engine::Preferences::GetString(Key()), "");
}

// Each record is one the game could not rebuild as it was: refused with a popup and removed, the
// profile itself untouched.
TEST_F(BattleResumeTest, ARecordThatDoesNotFitIsRefusedWithAPopupAndRemoved) {
    const std::string cell = R"({"power":1,"blockType":0,"status":0,"statusTurn":0})";
    auto board = [&cell](int cells, const std::string& last = "") {
        std::string s = "[";
        for (int i = 0; i < cells; ++i) s += (i ? "," : "") + (i == cells - 1 && !last.empty() ? last : cell);
        return s + "]";
    };
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not JSON", "{ spotID: 1"},
        {"too few blocks", R"({"spotID":1,"blocks":)" + board(30) + "}"},
        {"another board size", R"({"spotID":1,"horizonCount":8,"verticalCount":5,"blocks":)" + board(40) + "}"},
        {"no such block kind", R"({"spotID":1,"blocks":)" + board(35, R"({"power":1,"blockType":9})") + "}"},
        {"no such status", R"({"spotID":1,"blocks":)" + board(35, R"({"power":1,"blockType":1,"status":12})") + "}"},
        {"power 0", R"({"spotID":1,"blocks":)" + board(35, R"({"power":0,"blockType":1})") + "}"},
        {"no spot", R"({"spotID":0})"},
        {"no such event", R"({"spotID":1,"lastSelectedEvent":31})"},
        {"no such slot item", R"({"spotID":1,"slotItems":[-1,99]})"},
        {"more slots than the HUD has", R"({"spotID":1,"slotItems":[0,0,0,0,0,0]})"},
    };
    SetOut();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Preferences::SetString(Key(), c.text);
        StartAgain();
        EXPECT_EQ(PopupText(), L(BattleResumeQuestion::BrokenKey));
        Click("OKButton");
        EXPECT_EQ(Engine::Preferences::GetString(Key()), "");
        EXPECT_FALSE(Battle()->NowPlaying());
        EXPECT_NE(GameSave::CurrentPlayData, nullptr);
    }
}

TEST_F(BattleResumeTest, ARecordWrittenBeforeTheBoardSizeAndPollutionTimeWereKeptStillFits) {
    BattleSave old;
    std::string error;
    std::string cells;
    for (int i = 0; i < 35; ++i) cells += std::string(i ? "," : "") + R"({"power":2,"blockType":1,"status":3,"statusTurn":2})";
    auto loaded = GameSave::LoadFromJson<BattleSave>(R"({"spotID":2,"roomNumber":3,"blocks":[)" + cells + "]}", error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(BattleResumeStore::Problem(*loaded), "");
    EXPECT_EQ(loaded->blocks[0].pollutionSpreadTime, 0);
    EXPECT_EQ(loaded->blocks[0].status, PuzzleBlockStatus::Pollution) << "a status is kept, not reset to normal";
    EXPECT_EQ(loaded->lastSelectedEvent, EventRoomType::Count);
}

} // namespace
