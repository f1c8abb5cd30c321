// The controller's room flow: queued state changes, where ClearRoom may come from, what game over
// holds, what leaving releases, and rooms built from bad data.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "BattleFixture.h"
#include "battle/EnemyChest.h"
#include "framework/TimerManager.h"
#include "engine/services/Analytics.h"
#include "puzzle/PuzzleBoardCurseType.h"

namespace {

using Korvane::BattleState;
using Korvane::TargetBlockModuleType;

// Plays a real expedition frame by frame and checks which room states the controller passes
// through. SetUp leaves it on the map of spot 1, and StartRoom then runs past the ready time into
// play. Setting the party's HP to 0 puts the room in GameOver at once, while coming back through
// ChooseRebirth takes frames. Passing states are caught by subscribing to OnBattleStateChange,
// lasting ones by reading CurBattleState. The later fixtures reuse this setup for the board's hold
// on enemy and party, the reported stage events and the kill records.
class BattleFlowTest : public BattleFixture {};

TEST_F(BattleFlowTest, StateChangesAskedDuringAChangeRunAfterItInOrder) {
    std::vector<std::pair<BattleState, BattleState>> seen;
    // The handler asks for two more changes while the change to PlayRoom is still being delivered.
    // They have to wait their turn: applied too early, the outer change could put PlayRoom back
    // over them.
    auto sub = battle->OnBattleStateChange.SubscribeScoped([&](BattleState from, BattleState to) {
        seen.emplace_back(from, to);
        if (to == BattleState::PlayRoom) {
            battle->SetGameState(BattleState::GameOver);
            battle->SetGameState(BattleState::Rebirth);
        }
    });
    StartRoom(Room::Battle);
    ASSERT_GE(seen.size(), 4u);
    const std::vector<std::pair<BattleState, BattleState>> expected = {
        {BattleState::Map, BattleState::Ready},
        {BattleState::Ready, BattleState::PlayRoom},
        {BattleState::PlayRoom, BattleState::GameOver},
        {BattleState::GameOver, BattleState::Rebirth}};
    // Compares just the first four changes, since StartRoom keeps running frames and later changes
    // land in the list too.
    EXPECT_EQ(std::vector(seen.begin(), seen.begin() + 4), expected);
    EXPECT_NE(battle->CurBattleState, BattleState::PlayRoom) << "the outer change did not overwrite the queued ones";
}

TEST_F(BattleFlowTest, ClearRoomIsEnteredOnlyFromPlayRoom) {
    battle->StartRoom(Room::Battle);
    ASSERT_EQ(battle->CurBattleState, BattleState::Ready);
    int events = 0;
    // Subscribed after Ready was reached, so the count starts at zero and a refused request must
    // raise no event at all.
    auto sub = battle->OnBattleStateChange.SubscribeScoped([&](BattleState, BattleState) { ++events; });
    battle->SetGameState(BattleState::ClearRoom);
    battle->SetGameState(BattleState::SkipRoom);
    EXPECT_EQ(battle->CurBattleState, BattleState::Ready);
    EXPECT_EQ(events, 0);
}

TEST_F(BattleFlowTest, AChestTakenDuringGameOverClearsTheRoomOnlyOncePlayResumes) {
    StartRoom(Room::Chest);
    ASSERT_EQ(battle->CurBattleState, BattleState::PlayRoom);
    // Read after StartRoom has run a little past the ready time, so a small part of the countdown
    // is already spent. No frame runs between this and the defeat, which is why the value can be
    // compared again after three seconds.
    const float before = battle->ChestTimeLeft();
    EXPECT_LT(before, battle->balanceInfo->chestTime) << "the countdown runs in play";
    EXPECT_TRUE(battle->TimeLimitShown());
    Party().SetCurHP(0, false);
    ASSERT_EQ(battle->CurBattleState, BattleState::GameOver);
    Run(3.0f);
    EXPECT_FLOAT_EQ(battle->ChestTimeLeft(), before) << "the chest countdown is held in game over";
    ASSERT_TRUE(Guanaco().Module(TargetBlockModuleType::Chest)->HasTargets()) << "the chest objective is held too";
    // Reports enough removals of each target type to finish the objective while the room is in
    // GameOver.
    for (Type type : Guanaco().GetTargetBlockType(TargetBlockModuleType::Chest))
        Guanaco().UpdateBlockRemoveInfo(TargetBlockModuleType::Chest, type, 99);
    // One more removal reaches the chest with its targets already met. ClearRoom can't be entered
    // from GameOver, so the finished chest has to be remembered until play resumes.
    Enemy()->TakeBlockRemove(Type::Attack1, 1);
    EXPECT_EQ(battle->CurBattleState, BattleState::GameOver);
    battle->ChooseRebirth();
    Run(Korvane::BattleController::RebirthDelay + 0.1f);
    EXPECT_EQ(battle->CurBattleState, BattleState::ClearRoom) << "the finished chest ends the room after the rebirth";
}

TEST_F(BattleFlowTest, ATurnLimitRunningOutOutsidePlayWaitsForPlayToSkip) {
    StartRoom(Room::Ore);
    const int turns = battle->RemainTurn();
    ASSERT_GT(turns, 0);
    // Leaves exactly one turn. With a limit of 5, four raises bring it to 1 and the fifth, raised
    // after the defeat, brings it to 0.
    for (int i = 0; i < turns - 1; ++i) board->OnTurnUpdated.Raise();
    Party().SetCurHP(0, false);
    board->OnTurnUpdated.Raise(); // the last turn finishes in game over
    EXPECT_EQ(battle->CurBattleState, BattleState::GameOver);
    // The count still drops during GameOver; what waits for PlayRoom is its consequence, the skip.
    EXPECT_EQ(battle->RemainTurn(), 0);
    battle->ChooseRebirth();
    Run(Korvane::BattleController::RebirthDelay + 0.1f);
    EXPECT_EQ(battle->CurBattleState, BattleState::SkipRoom);
}

TEST_F(BattleFlowTest, OneRebirthPerRoom) {
    StartRoom(Room::Battle);
    Party().SetCurHP(0, false);
    EXPECT_TRUE(battle->CanRebirth());
    battle->ChooseRebirth();
    Run(1.2f);
    ASSERT_EQ(battle->CurBattleState, BattleState::PlayRoom);
    // The rebirth refills HP completely, so the next defeat starts from a full bar.
    EXPECT_FLOAT_EQ(Party().CurHp, Party().maxHp);
    Party().SetCurHP(0, false);
    EXPECT_FALSE(battle->CanRebirth());
    // The rebirth of this room is spent, so the request is ignored and the room stays in GameOver.
    battle->ChooseRebirth();
    EXPECT_EQ(battle->CurBattleState, BattleState::GameOver);
}

TEST_F(BattleFlowTest, LeavingUnpausesAndReleasesEverythingSoNothingFiresInTheVillage) {
    StartRoom(Room::Chest);
    // Leaves from a paused room on purpose: a pause that survived would freeze the controller or
    // the board for whatever comes next.
    battle->Pause(true);
    ASSERT_NE(battle->RoomTimer(), nullptr);
    const size_t timersBefore = timers->SpawnedTimers().size();
    battle->LeaveBattle();
    EXPECT_FALSE(battle->NowPause);
    EXPECT_FALSE(board->Pause());
    EXPECT_EQ(battle->RoomTimer(), nullptr);
    EXPECT_EQ(battle->enemyInfo.EnemyAvatar, nullptr);
    EXPECT_EQ(battle->CurBattleState, BattleState::Initialized);
    EXPECT_FALSE(battle->NowPlaying());
    // Keeps the clock going long after leaving, so that a room timer still alive would get its
    // chance to fire and change the state.
    Run(40.0f);
    EXPECT_LT(timers->SpawnedTimers().size(), timersBefore);
    EXPECT_EQ(battle->CurBattleState, BattleState::Initialized) << "no chest timer ends a room after leaving";
}

TEST_F(BattleFlowTest, ARoomMissingFromTheTableIsLoggedAndSkipped) {
    // StartRoom advances the number before looking the room up, so 98 asks for room 99, the number
    // in the logged message.
    battle->CurrentRoomNumber = 98;
    battle->StartRoom(Room::Battle);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "99번에 해당하는 방 정보가 없습니다."));
    Run(Korvane::BattleController::ReadyTime + 0.2f);
    // Either end is accepted; what counts is that the bad room is passed over and the expedition
    // goes on.
    EXPECT_TRUE(battle->CurBattleState == BattleState::Map || battle->CurBattleState == BattleState::SpotClear);
    EXPECT_TRUE(battle->NowPlaying());
}

TEST_F(BattleFlowTest, ASpotWithoutRoomTableEndsTheExpeditionWithAPopup) {
    // Ends the fixture's own expedition first, so the states checked below come from the failed
    // entry.
    battle->LeaveBattle();
    std::string popup;
    battle->showPopup = [&](const std::string& key) { popup = key; };
    auto info = std::make_shared<Korvane::BattleInfo>();
    info->spotData.id = 42;
    battle->EnterBattle(info, nullptr, 1);
    EXPECT_EQ(popup, "Battle/Popup_BrokenData");
    EXPECT_FALSE(battle->NowPlaying());
    EXPECT_EQ(battle->CurBattleState, BattleState::Initialized);
}

TEST_F(BattleFlowTest, EventShopAndBonfireRoomsPassThroughTheirSkipWithoutAWindow) {
    for (Room kind : {Room::Event, Room::Shop, Room::Bonfire}) {
        battle->StartRoom(kind);
        EXPECT_EQ(battle->CurBattleState, BattleState::Ready) << Engine::EnumToString(kind);
        bool skipped = false;
        auto sub = battle->OnBattleStateChange.SubscribeScoped([&](BattleState, BattleState to) {
            // Latches the skip, because SkipRoom is already over when Run returns and reading the
            // state afterwards would show Map. The subscription ends with each pass, so one kind
            // can't set the flag of the next.
            skipped = skipped || to == BattleState::SkipRoom;
        });
        Run(Korvane::BattleController::ReadyTime + 0.1f);
        EXPECT_TRUE(skipped) << Engine::EnumToString(kind);
        EXPECT_EQ(battle->CurBattleState, BattleState::Map) << Engine::EnumToString(kind);
    }
}

TEST_F(BattleFlowTest, AnEnemyWithoutItsPatternFileSkipsTheRoom) {
    // A separate holder, so the failed spawn doesn't touch the enemy slot of the running
    // expedition.
    Korvane::BattleEnemyInfo holder;
    int picked = -1;
    EXPECT_FALSE(holder.SpawnEnemy({999}, picked, nullptr, nullptr));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "999"));
    std::string error;
    // An unknown kind is rejected by name, which lets a content error be found from the message.
    // Malformed JSON below also comes back as a failed parse, not as an exception.
    EXPECT_FALSE(Korvane::EnemyPattern::Parse(R"({"attackStates": [{"kind": "Laser", "trigger": "t"}]})", error));
    EXPECT_NE(error.find("Laser"), std::string::npos);
    EXPECT_FALSE(Korvane::EnemyPattern::Parse("{broken", error));
}

TEST_F(BattleFlowTest, EveryEnemyPatternOfTheContentParses) {
    // The ids are listed by hand, so a new enemy is covered once its id is added here.
    for (int id : {101, 102, 103, 111, 121, 201, 202, 203, 211, 221}) {
        auto pattern = Korvane::EnemyPattern::Load(id);
        ASSERT_TRUE(pattern) << id;
        EXPECT_FALSE(pattern->attackStates.empty()) << id;
    }
}

TEST_F(BattleFlowTest, TheStageIdCombinesSpotAndRoom) {
    battle->CurrentRoomNumber = 7;
    // Spot 1 and room 7 give 1 * 100 + 7 = 107.
    EXPECT_EQ(battle->GetCurrentStageID(), 107);
}

TEST_F(BattleFlowTest, TheSameSeedPlaysTheSameSpot) {
    // The run goes before the instances it works with are destroyed. The fixture's battle and
    // board belong to it and must not be used from here on.
    run.reset();
    Nuvio::StaticInstanceRegistry::DestroyAll();
    Engine::GameLoop::Instance().Reset();
    // Each play builds its own managers and clock and tears them down again, so the second starts
    // from the same blank state and the seed alone decides the result.
    auto play = [this] {
        Nuvio::PoolManager::CreateInstance();
        Nuvio::TimerManager::CreateInstance();
        Engine::Time::Reset();
        Korvane::BattleAutoRun spot;
        EXPECT_TRUE(spot.Enter(1, 11));
        auto lines = spot.PlaySpot();
        spot.Leave();
        Nuvio::StaticInstanceRegistry::DestroyAll();
        Engine::GameLoop::Instance().Reset();
        return lines;
    };
    const auto first = play();
    EXPECT_EQ(first, play());
    // Checks that the last line is the spot's summary, so two equally broken runs don't pass as
    // equal.
    EXPECT_NE(first.back().find("spot 1:"), std::string::npos);
}

} // namespace

namespace {

class BoardHookTest : public BattleFixture {};

TEST_F(BoardHookTest, ADeadlockShuffleHoldsTheEnemyAndACursedKindLocksItsMember) {
    StartRoom(Room::Battle);
    board->BoardShuffle(true);
    Frame();
    ASSERT_TRUE(board->NowShuffling());
    EXPECT_TRUE(Enemy()->IsPaused()) << "the enemy waits while the board shuffles";
    Run(3.0f);
    EXPECT_FALSE(board->NowShuffling());
    EXPECT_FALSE(Enemy()->IsPaused());

    board->CurseParalysis(5);
    // A frame passes before the members are read, so the board's change can reach them; the
    // release below does the same.
    Frame();
    int locked = 0;
    for (const auto& member : Korvane::PlayerManager::Instance->Members()) locked += member->lockEffect ? 1 : 0;
    // Asks for at least one locked member, as the test doesn't choose which kinds get cursed.
    EXPECT_GE(locked, 1);
    board->ReleaseCurseAny(Korvane::PuzzleBoardCurseType::Paralysis);
    Frame();
    for (const auto& member : Korvane::PlayerManager::Instance->Members()) EXPECT_FALSE(member->lockEffect);
}

} // namespace

namespace {

class BattleReportTest : public BattleFixture {};

TEST_F(BattleReportTest, DefeatRebirthAndClearAreReportedByStage) {
    auto& analytics = Engine::Analytics::Instance();
    // The recorder of events is shared by the whole process, so earlier events would otherwise
    // shift the list and the indexes below.
    analytics.Reset();
    StartRoom(Room::Battle);
    const int npc = Enemy()->npcId;
    Party().SetCurHP(0, false);
    EXPECT_TRUE(log.Contains("1번째 방에서 패배"));
    battle->ChooseRebirth();
    EXPECT_TRUE(log.Contains("1번째 방에서 부활"));
    Run(1.1f);
    Enemy()->curHP = 0;
    // Setting curHP directly bypasses the damage path, so this call is what makes the enemy notice
    // its death.
    Enemy()->OnDamagePost();
    Run(1.5f);
    std::vector<std::string> names;
    for (const auto& event : analytics.Recorded()) names.push_back(event.name);
    // The order matters as well as the names. The failure carries stage 101 as its value, while
    // the clear has it in the name.
    EXPECT_EQ(names, (std::vector<std::string>{"stage_fail", "stage_fail_monster", "stage_rebirth", "stage_clear_101"}));
    EXPECT_EQ(std::get<std::int64_t>(analytics.Recorded()[0].value), 101);
    EXPECT_EQ(std::get<std::int64_t>(analytics.Recorded()[1].value), npc);
}

} // namespace

namespace {

class EnemyRecordTest : public BattleFixture {};

TEST_F(EnemyRecordTest, AKillWithoutAFailedCancelOrAHitToHpIsPerfect) {
    int met = 0, killed = 0;
    bool perfect = false;
    // Hooked up before the room starts, because meeting the enemy is reported while StartRoom
    // runs.
    battle->onEnemyMet = [&](int) { ++met; };
    battle->onEnemyKilled = [&](int, bool p, float) {
        ++killed;
        perfect = p;
    };
    StartRoom(Room::Battle);
    EXPECT_EQ(met, 1);
    Enemy()->curHP = 0;
    Enemy()->OnDamagePost();
    Run(1.5f);
    EXPECT_EQ(killed, 1);
    EXPECT_TRUE(perfect);
    Run(3.0f);
    StartRoom(Room::Battle);
    // Without a shield the single point of damage reaches HP. The first kill stays perfect and
    // this one doesn't, so the judgement is made per enemy.
    Party().SetCurShield(0);
    Party().OnTakeDamage(1, true, false);
    Enemy()->curHP = 0;
    Enemy()->OnDamagePost();
    Run(1.5f);
    EXPECT_EQ(killed, 2);
    EXPECT_FALSE(perfect) << "a hit reached HP";
}

} // namespace
