// Drawing rewards, the room clear's lists, the hand-over of the loot and the double reward.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BattleClearFlow.h"
#include "battle/BattleInventory.h"
#include "battle/BattleSave.h"
#include "battle/DoubleReward.h"
#include "battle/ItemSlot.h"
#include "battle/LootHandOver.h"
#include "battle/RewardDraw.h"
#include "battle/RoomClearRewards.h"
#include "battle/SpotClearProgress.h"
#include "data/DataManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "puzzle/PuzzleBlock.h"
#include "save/UserPlayData.h"

using Korvane::BaseItem;
using Korvane::RewardInfo;
using Korvane::RewardList;

namespace {
constexpr int Coin = 1, CommonOre = 100, SlotPotion = 500, SlotFire = 501;
}

class RewardDrawTest : public FrameworkFixture {
protected:
    // A fixed seed makes the drops repeatable. Init(0) leaves one free slot, which a single
    // AddItem fills, and draw reads the slots through a pointer, so both live as members of the
    // fixture.
    void SetUp() override {
        FrameworkFixture::SetUp();
        Korvane::DataManager::CreateInstance();
        Engine::Random::Rules().Seed(11);
        slots.Init(0);
        draw.slots = &slots;
    }
    int Drops(const RewardList& group, int tries = 200) {
        int n = 0;
        BaseItem item;
        for (int i = 0; i < tries; ++i) n += draw.DrawGroup(group, item);
        return n;
    }
    Korvane::ItemSlot slots;
    Korvane::RewardDraw draw;
};

TEST_F(RewardDrawTest, DropRatiosOfZeroNeverDropAndOfOneOrMoreAlways) {
    struct Case { float ratio; int drops; };
    for (const Case c : {Case{0.0f, 0}, Case{1.0f, 200}, Case{1.5f, 200}}) {
        RewardList group{c.ratio, {RewardInfo(Coin, 1, 1, 1)}};
        EXPECT_EQ(Drops(group), c.drops) << c.ratio;
    }
}

TEST_F(RewardDrawTest, AGroupOfOnlySlotItemsIsSkippedWithoutADrawWhenNoSlotIsFree) {
    slots.AddItem(Korvane::ItemBlockType::Fire); // the one slot is full
    // With a drop ratio of 1 this group would drop each time, so zero drops come from the full
    // slot alone.
    RewardList group{1.0f, {RewardInfo(SlotPotion, 1, 1, 1), RewardInfo(SlotFire, 1, 1, 1)}};
    const auto before = Engine::Random::Rules().State();
    EXPECT_EQ(Drops(group, 5), 0);
    EXPECT_EQ(Engine::Random::Rules().State(), before); // not even the drop chance was drawn
}

TEST_F(RewardDrawTest, OneWeightedDrawAmongRewardableEntriesOfPositiveWeightOrTheGroupIsSkipped) {
    // The full slot takes the potion's weight of 5 out of the draw. Were it still counted, the
    // total would be 6 and the ore's share only 1 in 6, which 50 tries would show.
    slots.AddItem(Korvane::ItemBlockType::Fire);
    // The slot item cannot be rewarded and the zero weight never comes up: always the ore.
    RewardList mixed{1.0f, {RewardInfo(SlotPotion, 1, 1, 5), RewardInfo(Coin, 1, 1, 0), RewardInfo(CommonOre, 2, 2, 1)}};
    BaseItem item;
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(draw.DrawGroup(mixed, item));
        EXPECT_EQ(item.itemID, CommonOre);
    }
    RewardList nothing{1.0f, {RewardInfo(SlotPotion, 1, 1, 5), RewardInfo(Coin, 1, 1, 0)}};
    Engine::LogCapture log;
    EXPECT_FALSE(draw.DrawGroup(nothing, item));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

TEST_F(RewardDrawTest, CountsTakeTheCoinMasteryThenTheBalanceAndSlotItemsCountOne) {
    Korvane::SpotData spot;
    // Names item 100 as this spot's common ore, which ties it to the 1.5 in the balance below.
    spot.ore_common = CommonOre;
    Korvane::BattleInventory loot(spot);
    loot.rewardBalanceData = Korvane::RewardBalance{1, 1.0f, 1.5f, 1.0f, 0.5f};
    draw.balance = &loot;
    draw.increaseCoin = 0.25f;
    // Equal minimum and maximum take chance out of the coin and ore counts. Coins: 10 x 1.25 =
    // 12.5, cut to 12. Ore: 3 x 1.5 = 4.5, cut to 4. The potion's range of 3 to 7 is ignored and
    // gives 1.
    struct Case { RewardInfo entry; int count; };
    for (const Case& c : {Case{RewardInfo(Coin, 10, 10, 1), 12}, Case{RewardInfo(CommonOre, 3, 3, 1), 4},
                          Case{RewardInfo(SlotPotion, 3, 7, 1), 1}}) {
        BaseItem item;
        ASSERT_TRUE(draw.DrawGroup(RewardList{1.0f, {c.entry}}, item));
        EXPECT_EQ(item.itemCount, c.count) << c.entry.itemId;
    }
}

TEST_F(RewardDrawTest, UnknownRewardsAndItemsGiveNothingWithAnErrorAndDrawsAreCopies) {
    Engine::LogCapture log;
    // An unknown reward id and an unknown item id each log one error, which makes the two counted
    // below.
    EXPECT_TRUE(draw.DropRewards(424242).empty());
    BaseItem item;
    EXPECT_FALSE(draw.DrawGroup(RewardList{1.0f, {RewardInfo(987654, 1, 1, 1)}}, item));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
    std::vector<BaseItem> first = draw.DropRewards(100);
    // A snapshot to compare with: a second draw of the same reward must not reach into the items
    // already handed out.
    const std::vector<BaseItem> kept = first;
    draw.DropRewards(100);
    // An empty first draw would skip the loop and pass without comparing anything.
    ASSERT_FALSE(first.empty());
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(first[i].itemCount, kept[i].itemCount);
}

class RoomClearTest : public BattleFixture {};

TEST_F(RoomClearTest, AClearPaysTheDrawAndTheTallyAndASkipOnlyTheTally) {
    StartRoom(Room::Battle);
    // The 6 goes onto the room's tally; Build turns it into one resource entry of 6 and empties
    // the tally, so the next room starts from nothing.
    battle->EarnedBlock(Type::Pickax, 6);
    battle->SetGameState(State::ClearRoom);
    Korvane::RoomClearRewards clear;
    clear.Build(*battle, Room::Battle, true);
    EXPECT_FALSE(clear.commonRewards.empty()); // the battle reward's coin group always drops
    ASSERT_EQ(clear.collectedResources.size(), 1u);
    EXPECT_EQ(clear.collectedResources[0].itemCount, 6);
    EXPECT_TRUE(battle->GetEarnedBlock().empty());
    EXPECT_TRUE(clear.blockPick);
    EXPECT_TRUE(battle->items.Inventory()->IsEmpty()); // nothing paid before the pick
    Korvane::PuzzleBlock* base = nullptr;
    for (Korvane::PuzzleBlock* block : board->Grid())
        if (!base && Korvane::RoomClearRewards::CanPick(block)) base = block;
    ASSERT_NE(base, nullptr);
    // A null pick is refused and does not use up the choice: the real pick below still goes
    // through.
    EXPECT_FALSE(clear.PickBlock(nullptr));
    const int power = base->Power;
    ASSERT_TRUE(clear.PickBlock(base));
    EXPECT_EQ(base->Power, power + 1);
    EXPECT_EQ((*battle->items.Inventory())[Korvane::Inventory::Item_Coin], clear.commonRewards[0].itemCount);

    StartRoom(Room::Battle);
    battle->EarnedBlock(Type::Grape, 4);
    battle->SetGameState(State::SkipRoom);
    Korvane::RoomClearRewards skip;
    // SkipRoom drops the drawn rewards but keeps the tally. The last argument says whether a room
    // follows; without one no block is offered, so nothing is waited for and the rewards play
    // during Build.
    skip.Build(*battle, Room::Battle, false);
    EXPECT_TRUE(skip.commonRewards.empty());
    EXPECT_TRUE(skip.rareRewards.empty());
    ASSERT_EQ(skip.collectedResources.size(), 1u);
    EXPECT_FALSE(skip.blockPick); // the last room plays at once
    EXPECT_TRUE(skip.played);
}

TEST_F(RoomClearTest, ABlockPickWithNothingPickablePlaysTheRewardsAtOnce) {
    StartRoom(Room::Battle);
    // Stone cannot be picked. Build is told a room follows, so only the empty choice keeps it from
    // waiting for a pick that could not be made.
    for (Korvane::PuzzleBlock* block : board->Grid()) block->SetBlockType(Type::Stone);
    battle->SetGameState(State::ClearRoom);
    Korvane::RoomClearRewards clear;
    clear.Build(*battle, Room::Battle, true);
    EXPECT_FALSE(clear.blockPick);
    EXPECT_TRUE(clear.played);
}

TEST_F(RoomClearTest, HackedGatheringTakesTheTallyDownToZeroNeverBelow) {
    battle->EarnedBlock(Type::Pickax, 5);
    // 5 - 8 would be -3, but the tally stops at 0. The missing 3 are not carried over: the next +3
    // gives 3, not 0.
    battle->EarnedBlock(Type::Pickax, -8);
    EXPECT_EQ(battle->GetEarnedBlock().at(Type::Pickax), 0);
    battle->EarnedBlock(Type::Pickax, 3);
    EXPECT_EQ(battle->GetEarnedBlock().at(Type::Pickax), 3);
}

class HandOverTest : public ::testing::Test {
protected:
    void SetUp() override {
        record.battleInventory.IncreaseItem(Coin, 120, false);
        record.battleInventory.IncreaseItem(CommonOre, 7, false);
        player.playDate = Korvane::Save::SaveUInt(3u);
        // The record is stamped while playDate is 3, before anything is handed over. The hand-over
        // then moves the player to day 4.
        Korvane::LootHandOver::Stamp(record, player);
        handOver.reportMission = [this](int id, int count) { steps.push_back("mission " + std::to_string(id) + " " + std::to_string(count)); };
        handOver.countPlayDay = [this] { steps.push_back("day"); };
        // The step text holds the coins and the day as they are when the save is made, so the loot
        // and the new day must be in the player data before it.
        handOver.savePlayData = [this] {
            steps.push_back("save coin " + std::to_string(player.inventory[Coin]) + " day " + std::to_string(player.playDate));
            return saveWorks;
        };
        handOver.clearResumeRecord = [this] { steps.push_back("clear"); };
    }
    Korvane::BattleSave record;
    Korvane::UserPlayData player;
    Korvane::LootHandOver handOver;
    std::vector<std::string> steps;
    bool saveWorks = true;
};

// The order matters if the game stops midway: until the save holds the loot, the record must
// survive, as nothing else on disk has it.
TEST_F(HandOverTest, LootDayMissionsAndSaveComeBeforeTheRecordIsCleared) {
    EXPECT_EQ(handOver.HandOver(record, player), Korvane::LootHandOver::Outcome::Paid);
    EXPECT_EQ(steps, (std::vector<std::string>{"day", "mission 1 120", "mission 100 7", "save coin 120 day 4", "clear"}));
    EXPECT_EQ(player.inventory[CommonOre], 7);
    EXPECT_TRUE(record.battleInventory.IsEmpty());
}

TEST_F(HandOverTest, ARecordLeftByACrashAfterTheSaveIsClearedWithoutPayingTwice) {
    Korvane::BattleSave crashed = record; // the record on disk: the crash came before "clear"
    ASSERT_EQ(handOver.HandOver(record, player), Korvane::LootHandOver::Outcome::Paid);
    steps.clear();
    Engine::LogCapture quiet;
    // The copy still carries its loot and the stamp from day 3, while the player is on day 4. It
    // is recognised as paid, so only the clear runs and the coins stay at 120 instead of 240.
    EXPECT_EQ(handOver.HandOver(crashed, player), Korvane::LootHandOver::Outcome::AlreadyPaid);
    EXPECT_EQ(steps, std::vector<std::string>{"clear"});
    EXPECT_EQ(player.inventory[Coin], 120);
}

TEST_F(HandOverTest, AFailedSaveKeepsTheRecord) {
    // The loot is then not known to be stored, so the record has to keep it for a later attempt.
    saveWorks = false;
    Engine::LogCapture quiet;
    EXPECT_EQ(handOver.HandOver(record, player), Korvane::LootHandOver::Outcome::SaveFailed);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "clear"), 0);
    EXPECT_FALSE(record.battleInventory.IsEmpty());
}

// Every answer of the rewarded-video service, scripted.
class ScriptedVideo : public Engine::IRewardedVideo {
public:
    bool ready = true;
    std::vector<std::string> shown;
    bool IsReady(const std::string&) const override { return ready; }
    void Show(const std::string& placement) override { shown.push_back(placement); }
    // Raises the event without asking whether the placement was shown, so a test can send foreign
    // or repeated answers.
    void Answer(const std::string& placement, Engine::RewardedVideoResult result) { OnFinished.Raise(placement, result); }
};

class DoubleRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        loot.IncreaseItem(Coin, 50, false);
        offer.savePlayData = [this] { ++saves; return true; };
    }
    Korvane::BattleInventory loot;
    Korvane::Inventory player;
    Korvane::DoubleReward offer;
    ScriptedVideo video;
    int saves = 0;
};

TEST_F(DoubleRewardTest, EachAnswerOfTheServiceHasItsOutcome) {
    using R = Engine::RewardedVideoResult;
    struct Case { const char* name; R result; int coins; };
    for (const Case c : {Case{"finished", R::Finished, 50}, Case{"closed early", R::Skipped, 0}, Case{"failed", R::Failed, 0}}) {
        Korvane::Inventory paidOnce;
        Korvane::DoubleReward window;
        window.savePlayData = [] { return true; };
        window.Open(loot, paidOnce, &video);
        ASSERT_TRUE(window.AdButtonEnabled());
        window.OnClickAd();
        video.Answer("SomeOtherPlacement", R::Finished); // not ours: ignored
        EXPECT_TRUE(window.IsOpen()) << c.name;
        video.Answer(Korvane::DoubleReward::DoubleRewardID, c.result);
        EXPECT_FALSE(window.IsOpen()) << c.name;
        EXPECT_EQ(paidOnce[Coin], c.coins) << c.name;
    }
}

// The first answer pays 50, saves and closes the offer; the second finds nothing to pay, so the
// coins stay at 50 and not 100.
TEST_F(DoubleRewardTest, ASecondFinishedAnswerAddsNothing) {
    offer.Open(loot, player, &video);
    offer.OnClickAd();
    video.Answer(Korvane::DoubleReward::DoubleRewardID, Engine::RewardedVideoResult::Finished);
    video.Answer(Korvane::DoubleReward::DoubleRewardID, Engine::RewardedVideoResult::Finished);
    EXPECT_EQ(player[Coin], 50);
    EXPECT_EQ(saves, 1);
}

TEST_F(DoubleRewardTest, TheButtonWaitsForTheServiceAndStaysOffWithoutOne) {
    video.ready = false;
    offer.Open(loot, player, &video);
    EXPECT_FALSE(offer.AdButtonEnabled());
    offer.OnClickAd();
    EXPECT_TRUE(video.shown.empty());
    // The flag changes before the event is raised, so a listener that asks IsReady gets the new
    // answer.
    video.ready = true;
    video.OnReady.Raise(std::string(Korvane::DoubleReward::DoubleRewardID));
    EXPECT_TRUE(offer.AdButtonEnabled());
    offer.Close();
    Korvane::DoubleReward none;
    none.Open(loot, player, nullptr);
    EXPECT_FALSE(none.AdButtonEnabled());
    none.Close();
    EXPECT_EQ(player[Coin], 0); // closing without watching adds nothing more
}

TEST(SponsorScreenTest, TheSponsorScreenIsReadyAfterLoadingAndFinishesOrIsClosedEarly) {
    using R = Engine::RewardedVideoResult;
    Engine::SponsorScreen screen;
    std::vector<R> results;
    auto sub = screen.OnFinished.SubscribeScoped([&](const std::string&, R r) { results.push_back(r); });
    // Shown before any Step, so nothing is loaded and the answer is Failed. Ten steps of 0.1 s
    // then cover the loading.
    screen.Show("DoubleReward"); // not loaded yet
    for (int i = 0; i < 10; ++i) screen.Step(0.1f);
    ASSERT_TRUE(screen.IsReady("DoubleReward"));
    screen.Show("DoubleReward");
    screen.Step(1.0f);
    screen.Close();
    // No Step runs between Close and this Show, so the screen must still be ready. Sixty steps of
    // 0.1 s, 6 s in all, carry it to the end.
    screen.Show("DoubleReward");
    for (int i = 0; i < 60; ++i) screen.Step(0.1f);
    EXPECT_EQ(results, (std::vector<R>{R::Failed, R::Skipped, R::Finished}));
}

TEST(SpotClearProgressTest, ClearingTheCurrentSpotOpensTheNextAndTheLastAsksForTheEnding) {
    Korvane::UserPlayData player;
    int saves = 0;
    auto save = [&] { return ++saves > 0; };
    player.spotProgress = Korvane::Save::SaveInt(2);
    // Progress 2 against spot 1 changes nothing and saves nothing. Clearing spot 2 moves it to 3;
    // clearing 5, the last, answers true instead, and each of these two saves once.
    EXPECT_FALSE(Korvane::SpotClearProgress::Apply(player, 1, save)); // an earlier spot: nothing
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(Korvane::SpotClearProgress::Apply(player, 2, save));
    EXPECT_EQ(player.spotProgress, 3);
    player.spotProgress = Korvane::Save::SaveInt(5);
    EXPECT_TRUE(Korvane::SpotClearProgress::Apply(player, 5, save));
    EXPECT_EQ(saves, 2);
}

class ClearFlowTest : public BattleFixture {};

TEST_F(ClearFlowTest, ExitTakesThePicksNextPathThenTheMapAndTheLastRoomGoesOnToTheSpotClear) {
    Korvane::BattleClearFlow flow(*battle);
    // The callback holds flow by reference, so the battle must not open a clear window after this
    // test body ends.
    battle->openClearWindow = [&](Room kind, bool hasNext) { flow.ShowRoomClear(kind, hasNext); };
    StartRoom(Room::Battle);
    battle->SetGameState(State::ClearRoom);
    flow.ShowRoomClear(Room::Battle, true);
    ASSERT_TRUE(flow.Rewards().blockPick);
    flow.OnClickRewardExit(); // no block picked: the rewards play without it
    EXPECT_TRUE(flow.Rewards().played);
    EXPECT_EQ(flow.Rewards().enhancedPower, 0);
    EXPECT_FALSE(battle->items.Inventory()->IsEmpty());
    EXPECT_EQ(battle->CurBattleState, State::Map);
    EXPECT_FALSE(flow.IsOpen());

    StartRoom(Room::Boss);
    battle->SetGameState(State::ClearRoom);
    flow.ShowRoomClear(Room::Boss, false);
    EXPECT_FALSE(flow.Rewards().blockPick);
    // After the last room the first exit leads to the spot clear instead of the map; a second exit
    // closes that and calls onSpotClearClosed.
    flow.OnClickRewardExit();
    EXPECT_TRUE(flow.ShowingSpotClear());
    EXPECT_EQ(battle->CurBattleState, State::SpotClear);
    bool closed = false;
    flow.onSpotClearClosed = [&](bool) { closed = true; };
    flow.OnClickRewardExit();
    EXPECT_TRUE(closed);
}
