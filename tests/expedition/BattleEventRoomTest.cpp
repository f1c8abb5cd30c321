// Event-like rooms in the battle's room flow on a real spot-1 expedition: the bonfire's script runs
// against the party and ends the room once; an event room records its event in the resume record;
// an event's fight brings the room's enemy and the room ends as a fight does.
#include <gtest/gtest.h>

#include "battle/BattleAutoRun.h"
#include "battle/BattleController.h"
#include "battle/BattleExpeditionInfo.h"
#include "battle/EnemyBase.h"
#include "engine/Time.h"
#include "engine/ui/Localization.h"
#include "expedition/BattleEventRoom.h"
#include "SpotRunFixture.h"
#include "puzzle/PuzzleBoard.h"

using namespace Korvane;

namespace {

class BattleEventRoomTest : public SpotRunFixture {
protected:
    void SetUp() override {
        SpotRunFixture::SetUp();
        if (HasFatalFailure()) return;
        room = &BattleEventRoom::Install(*battle);
        room->onChanged = [this](BattleEventRoom&) { ++redraws; };
    }
    void TearDown() override {
        if (battle) battle->openRoomWindow = nullptr;
        SpotRunFixture::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    BattleEventRoom* room = nullptr;
    int redraws = 0;
};

TEST_F(BattleEventRoomTest, TheBonfireRestsThePartyAndEndsTheRoomOnce) {
    auto& party = *battle->expeditionInfo;
    party.CurHp = party.maxHp * 0.5f;
    int clears = 0;
    battle->OnBattleStateChange.Subscribe([&clears](BattleState, BattleState next) { clears += next == BattleState::ClearRoom; });
    battle->StartRoom(RoomType::Bonfire);
    EXPECT_EQ(battle->CurBattleState, BattleState::PlayRoom);
    EXPECT_EQ(room->title, "Bonfire");
    EXPECT_EQ(room->text, "Embers, a kettle, a moment's quiet.");
    room->OnClickNext();
    EXPECT_EQ(room->question, "Choose one.");
    ASSERT_EQ(room->choices.size(), 3u);
    EXPECT_EQ(room->choices[0].second, "Rest");
    room->OnSelect("Rest");
    EXPECT_NEAR(party.CurHp, party.maxHp * 0.8f, 0.01f);
    room->OnClickNext();
    EXPECT_EQ(clears, 1);
    room->Close(); // the window closing afterwards
    room->OnClickNext();
    EXPECT_EQ(clears, 1);
    Frames(5);
    EXPECT_EQ(battle->CurBattleState, BattleState::Map);
}

TEST_F(BattleEventRoomTest, AnEventRoomRecordsItsEventAndTheBackKeyClearsTheRoom) {
    battle->StartRoom(RoomType::Event);
    ASSERT_NE(battle->battleSave->lastSelectedEvent, EventRoomType::Count);
    EXPECT_EQ(battle->battleSave->usedEvents.size(), 1u);
    EXPECT_TRUE(room->Running());
    room->Close();
    EXPECT_FALSE(room->Running());
    EXPECT_EQ(battle->CurBattleState, BattleState::ClearRoom);
    Frames(5);
    EXPECT_EQ(battle->CurBattleState, BattleState::Map);
    EXPECT_EQ(battle->battleSave->lastSelectedEvent, EventRoomType::Count) << "back on the map, no event is in progress";
}

TEST_F(BattleEventRoomTest, StepCloserInTheMistStartsAFightWithTheRoomsEnemy) {
    for (int v = 0; v < 20; ++v)
        if (v != static_cast<int>(EventRoomType::미지와의조우)) battle->battleSave->usedEvents.push_back(static_cast<EventRoomType>(v));
    battle->StartRoom(RoomType::Event);
    ASSERT_EQ(battle->battleSave->lastSelectedEvent, EventRoomType::미지와의조우);
    room->OnClickNext();
    room->OnSelect("Closer");
    EXPECT_FALSE(room->Running());
    ASSERT_NE(battle->enemyInfo.EnemyAvatar, nullptr);
    EXPECT_EQ(battle->CurBattleState, BattleState::PlayRoom) << "the room goes on as a fight";
    // And the board plays it as one: its hints and auto mode stood still in event rooms, so a
    // party left to auto mode took the enemy's blows without striking back until it fell.
    EXPECT_FALSE(run->Board()->IsEventRoom());
    const float enemyHp = battle->enemyInfo.EnemyAvatar->curHP;
    run->Board()->AutoPlay();
    Frames(60 * 20);
    const EnemyBase* enemy = battle->enemyInfo.EnemyAvatar;
    EXPECT_TRUE(!enemy || enemy->curHP < enemyHp) << "the auto mode's matches reach the enemy";
}

} // namespace

// A block pick moves the script on from the board, with no press on the window: what it shows next
// (the result and its Next button) must reach the window then, or the room waits for ever.
TEST_F(BattleEventRoomTest, WhatTheScriptShowsReachesTheWindowAtOnceEvenWithoutAPress) {
    IEventRoom& script = *room; // what the script's nodes call
    for (const auto& show : std::vector<std::function<void()>>{
             [&] { script.SetTextScript("The block's power rose.", true); },
             [&] { script.SetSelections("Choose one.", {{"a", "A"}}); },
             [&] { script.ShowBoardCover(true); }}) {
        const int before = redraws;
        show();
        EXPECT_EQ(redraws, before + 1);
    }
}
