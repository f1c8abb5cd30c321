// Drawing, dropping, completing and the progress reports of the three mission slots.
#include <set>

#include "MissionFixture.h"
#include "progression/ItemSale.h"
#include "progression/MissionRules.h"

using namespace Korvane;
using namespace Korvane::Mission;

// Drives the mission rules on the current profile: a test sets the day, the spot or a slot, calls
// MissionRules, the inventory or a static report, and reads the result back through Slot. A slot
// stores an id and value1, and InitMissionInfos turns the id into missionData or draws a mission
// for an empty slot. In a held mission value1 is the progress, while in an empty slot it is the
// play day on which the slot was dropped or found no mission. Reports reach the slots through
// GameSave::CurrentPlayData, so the profile has to exist before they count.
class MissionRulesTest : public MissionFixture {};

// The draw is random, so one seed could give three different groups by luck. Twenty seeds make a
// missing group check show.
TEST_F(MissionRulesTest, FirstVisitFillsThreeSlotsFromDifferentGroupsAndSaves) {
    for (int seed = 0; seed < 20; ++seed) {
        Engine::Random::Rules().Seed(seed);
        // A new Mission each round empties the slots. Otherwise InitMissionInfos would find the
        // three missions of the previous seed and draw nothing.
        Data().mission = Korvane::Mission::Mission();
        MissionRules::InitMissionInfos(Data());
        std::set<int> groups;
        for (int i = 0; i < 3; ++i) {
            // ASSERT rather than EXPECT, because the next lines dereference missionData.
            ASSERT_TRUE(Slot(i).missionData) << "seed " << seed;
            EXPECT_EQ(Slot(i).missionData->spot, 1);
            EXPECT_TRUE(Slot(i).isNew);
            groups.insert(Slot(i).missionData->groupId);
        }
        // The set drops repeats, so two slots sharing a group would leave 2 here instead of 3.
        EXPECT_EQ(groups.size(), 3u) << "seed " << seed;
    }
    // The test never saves by itself, so the reloaded ids can match the last draw only if
    // InitMissionInfos stored them.
    auto back = Reloaded();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(static_cast<int>(back->mission.progress[i].id), static_cast<int>(Slot(i).id));
}

// A stored mission is resolved before any empty slot draws, so no draw takes its group.
TEST_F(MissionRulesTest, StoredMissionKeepsItsGroupFromTheDraws) {
    for (int seed = 0; seed < 30; ++seed) {
        Engine::Random::Rules().Seed(seed);
        Data().mission = Korvane::Mission::Mission();
        // The stored mission sits in the last slot, the worst case: a single pass from slot 0
        // upwards would draw for slots 0 and 1 before it knew that group 11 was taken.
        Slot(2).id = 101; // group 11, stored but not resolved yet
        MissionRules::InitMissionInfos(Data());
        ASSERT_TRUE(Slot(2).missionData);
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(Slot(i).missionData);
            EXPECT_NE(Slot(i).missionData->groupId, 11) << "seed " << seed << " slot " << i;
        }
    }
}

TEST_F(MissionRulesTest, NoFittingRowLeavesTheSlotEmptyUntilALaterDay) {
    Data().spotProgress = 2; // one group only
    Data().playDate = 4u;
    // Slot 0 takes 201 and with it the only group of spot 2. Slots 1 and 2 then have no group left
    // and are stamped with play day 4, the same mark a dropped slot gets.
    MissionRules::InitMissionInfos(Data());
    EXPECT_EQ(static_cast<int>(Slot(0).id), 201);
    for (int i = 1; i < 3; ++i) {
        EXPECT_FALSE(Slot(i).missionData);
        EXPECT_EQ(static_cast<int>(Slot(i).id), Korvane::Mission::Mission::EmptyMissionID);
        EXPECT_EQ(static_cast<std::uint32_t>(Slot(i).value1), 4u);
    }
    EXPECT_TRUE(log.Contains("no mission of spot 2 fits slot 1"));
    // A spot without any row: every slot empty, nothing broken.
    Data().mission = Korvane::Mission::Mission();
    // The mission was replaced first, so 201 from the draw above cannot linger in slot 0 and hide
    // a wrong result.
    Data().spotProgress = 5;
    MissionRules::InitMissionInfos(Data());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Slot(i).missionData);
}

TEST_F(MissionRulesTest, DroppedSlotStaysEmptyUntilTheNextDay) {
    Data().playDate = 5u;
    MissionRules::InitMissionInfos(Data());
    // Dropping stamps the slot with day 5. The next InitMissionInfos runs on that same day and
    // must skip the slot, and only the one on day 6 may draw again, so dropping cannot be used to
    // reroll within a day.
    ASSERT_TRUE(MissionRules::DeleteMission(Data(), 1));
    EXPECT_EQ(static_cast<std::uint32_t>(Slot(1).value1), 5u);
    MissionRules::InitMissionInfos(Data());
    EXPECT_FALSE(Slot(1).missionData);
    Data().playDate = 6u;
    MissionRules::InitMissionInfos(Data());
    EXPECT_TRUE(Slot(1).missionData);
    // Dropping an empty or a missing slot changes nothing.
    ASSERT_TRUE(MissionRules::DeleteMission(Data(), 0));
    // The day moves to 9 so that a second drop would be visible: if it stamped the empty slot
    // again, value1 would read 9 instead of 6 and the wait would start over.
    Data().playDate = 9u;
    EXPECT_FALSE(MissionRules::DeleteMission(Data(), 0));
    EXPECT_EQ(static_cast<std::uint32_t>(Slot(0).value1), 6u);
    // 3 and -1 lie just outside the valid slots 0 to 2, and both are refused by the return value.
    EXPECT_FALSE(MissionRules::DeleteMission(Data(), 3));
    EXPECT_FALSE(MissionRules::DeleteMission(Data(), -1));
}

TEST_F(MissionRulesTest, StoredIdTheTableLacksShowsAsEmptyAndCannotComplete) {
    Slot(0).id = 4242;
    // With 99 as progress, the refusal below cannot be put down to a low count. Without a table
    // row there is no target to compare with, so the text is "-" and completing answers
    // NotComplete.
    Slot(0).value1 = 99u;
    MissionRules::InitMissionInfos(Data());
    EXPECT_FALSE(Slot(0).missionData);
    EXPECT_EQ(Slot(0).GetProgressString(), "-");
    EXPECT_EQ(MissionRules::CompleteMission(Data(), 0), MissionRules::CompleteResult::NotComplete);
}

TEST_F(MissionRulesTest, CompletingPaysTheFirstRewardOfEachListIgnoringMissions) {
    // Each case names the mission and what it pays: 101 gives 150 coins and no ore, 104 gives 300
    // coins and 20 ore.
    struct Case {
        int mission;
        int coins, ore;
    } cases[] = {{101, 150, 0}, {104, 300, 20}};
    for (const auto& c : cases) {
        // Emptied in each round so that the counts below are the reward alone, without the
        // profile's own goods or the pay of the previous case.
        Data().inventory.Clear();
        Hold(0, c.mission, 100);
        Hold(1, 103, 0); // resource acquisition of ore: the reward must not count
        EXPECT_EQ(MissionRules::CompleteMission(Data(), 0), MissionRules::CompleteResult::Completed);
        EXPECT_EQ(Data().GetItemCount(Inventory::Item_Coin), c.coins) << c.mission;
        EXPECT_EQ(Data().GetItemCount(Inventory::Item_Stone), c.ore) << c.mission;
        // Mission 104 is the telling case: its 20 ore would appear as progress 20 in slot 1 if the
        // reward were reported like ore that was gathered.
        EXPECT_EQ(static_cast<std::uint32_t>(Slot(1).value1), 0u);
        ASSERT_TRUE(Slot(0).missionData);
        // A completed slot is refilled at once with another mission at progress 0, unlike a
        // dropped one, which waits for the next day.
        EXPECT_NE(static_cast<int>(Slot(0).id), c.mission);
        EXPECT_EQ(static_cast<std::uint32_t>(Slot(0).value1), 0u);
    }
}

TEST_F(MissionRulesTest, IncompleteMissionIsNotCompleted) {
    // Progress 4 is below the target of mission 101, so completing is refused, the slot index is
    // logged and the mission stays in place.
    Hold(0, 101, 4);
    EXPECT_EQ(MissionRules::CompleteMission(Data(), 0), MissionRules::CompleteResult::NotComplete);
    EXPECT_TRUE(log.Contains("완료 할 수 없는 미션입니다 Index : 0"));
    EXPECT_EQ(static_cast<int>(Slot(0).id), 101);
}

// The mend: a reward id the table lacks is refused before anything is paid; the mission stays.
TEST_F(MissionRulesTest, UnknownRewardIsRefusedBeforeAnythingIsPaid) {
    Hold(0, 901, 1);
    const int coins = Data().GetItemCount(Inventory::Item_Coin);
    EXPECT_EQ(MissionRules::CompleteMission(Data(), 0), MissionRules::CompleteResult::NoReward);
    EXPECT_TRUE(log.Contains("its reward 999 is not in the reward table"));
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Coin), coins);
    // The refusal leaves both the id and the finished progress, so the player does not lose the
    // mission along with its reward.
    EXPECT_EQ(static_cast<int>(Slot(0).id), 901);
    EXPECT_TRUE(Slot(0).IsComplete());
}

TEST_F(MissionRulesTest, ReportsMatchTypeAndCondition) {
    Hold(0, 101, 0); // monster 101
    Hold(1, 102, 0); // any monster
    Hold(2, 103, 0); // ore
    // Monster 101 fits slot 0 and also slot 1, which takes any monster. Monster 102 fits slot 1
    // only, which gives 1 and 2 below.
    Korvane::Mission::Mission::ReportAdd(MissionType::몬스터제거, 101, 1);
    Korvane::Mission::Mission::ReportAdd(MissionType::몬스터제거, 102, 1);
    Data().IncreaseItem(Inventory::Item_Stone, 30, false);
    Data().IncreaseItem(Inventory::Item_Grape, 30, false);
    // The same call with true as its last argument adds ore without reporting it, so slot 2 stays
    // at 30 and does not reach 35.
    Data().IncreaseItem(Inventory::Item_Stone, 5, true);
    EXPECT_EQ(static_cast<std::uint32_t>(Slot(0).value1), 1u);
    EXPECT_EQ(static_cast<std::uint32_t>(Slot(1).value1), 2u);
    EXPECT_EQ(static_cast<std::uint32_t>(Slot(2).value1), 30u);
    EXPECT_EQ(Slot(2).GetProgressString(), "30/50");
    // 30 + 40 makes 70, over the target of 50. The text caps the shown number at the target.
    Data().IncreaseItem(Inventory::Item_Stone, 40, false);
    EXPECT_EQ(Slot(2).GetProgressString(), "50/50") << "shown up to the target";
    // Unsigned progress stops at its top instead of wrapping to a small number.
    Korvane::Mission::Mission::ReportAdd(MissionType::몬스터제거, 7, 0xFFFFFFFFu);
    // Slot 1 stood at 2, and adding 0xFFFFFFFF would wrap it round to 1, turning a finished
    // mission into an unfinished one.
    EXPECT_EQ(static_cast<std::uint32_t>(Slot(1).value1), 0xFFFFFFFFu);
    EXPECT_TRUE(Data().mission.HasCompletedMission());
}

TEST_F(MissionRulesTest, UpdatesKeepTheHighestReport) {
    Hold(0, 105, 7); // BlockPower of Attack1, target 9
    Hold(1, 106, 0); // fever over 10 s
    auto& m = Data().mission;
    // An update replaces progress only when it is higher: 5 leaves the 7 alone. The 12 that
    // follows is for block 1, while this mission asks for block 0, so it does not count either.
    m.ProgressUpdate(MissionType::BlockPower, 0, 5);
    EXPECT_EQ(static_cast<std::uint32_t>(Slot(0).value1), 7u);
    m.ProgressUpdate(MissionType::BlockPower, 1, 12);
    EXPECT_EQ(static_cast<std::uint32_t>(Slot(0).value1), 7u);
    // Reaching the target of 9 exactly is enough to complete.
    m.ProgressUpdate(MissionType::BlockPower, 0, 9);
    EXPECT_TRUE(Slot(0).IsComplete());
    // The condition is a strict limit: 10 seconds do not pass "over 10", 11 do.
    m.ProgressUpdate(MissionType::FeverTime, 10, 1);
    EXPECT_FALSE(Slot(1).IsComplete());
    m.ProgressUpdate(MissionType::FeverTime, 11, 1);
    EXPECT_TRUE(Slot(1).IsComplete());
    m.ProgressUpdate(MissionType::FeverTime, 12, 0); // a later, lower report never undoes it
    EXPECT_TRUE(Slot(1).IsComplete());
}

TEST_F(MissionRulesTest, ReportsWithoutAProfileDoNothing) {
    // The static reports look up the current profile themselves, so with none loaded they must
    // return quietly. The test passes by getting to its end without a crash.
    GameSave::CurrentPlayData.reset();
    Korvane::Mission::Mission::ReportAdd(MissionType::SkillCancel, -1, 3);
    Korvane::Mission::Mission::ReportUpdate(MissionType::FeverTime, 12, 1);
    SUCCEED();
}

// Ids the item table lacks are refused and logged; battle slot items never enter.
TEST_F(MissionRulesTest, InventoryRefusesUnknownAndSlotItems) {
    Hold(0, 102, 0);
    const int before = Data().inventory.ItemCount();
    Data().IncreaseItem(4242, 5, false);
    Data().IncreaseItem(500, 1, false);
    EXPECT_EQ(Data().GetItemCount(4242), 0);
    EXPECT_EQ(Data().GetItemCount(500), 0);
    EXPECT_EQ(Data().inventory.ItemCount(), before);
    EXPECT_TRUE(log.Contains("잘못된 아이템 : 4242"));
    // Saved and read back, so the refusal is shown to hold for the stored record and not just in
    // memory.
    GameSave::SaveCurrentUserPlayData();
    EXPECT_EQ(Reloaded()->GetItemCount(4242), 0);
}

TEST_F(MissionRulesTest, BattleRecordReportsEveryCount) {
    Hold(0, 106, 0); // fever over 10 s
    Hold(1, 105, 0); // Attack1 power 9
    Hold(2, 101, 0);
    Korvane::Mission::MissionBattleRecord record;
    record.spotId = 1;
    record.feverTime = 10.9f; // whole seconds: 10, not over 10
    // Each pair is a block and its power. The mission in slot 1 asks for block 0, so it takes 12
    // and ignores the higher 40 of block 1.
    record.blockPower = {{0, 12}, {1, 40}};
    Korvane::Mission::Mission::ReportBattle(record);
    EXPECT_FALSE(Slot(0).IsComplete());
    EXPECT_EQ(static_cast<std::uint32_t>(Slot(1).value1), 12u);
    // 11.2 counts as 11 whole seconds, which is over 10, so the second report completes the fever
    // mission.
    record.feverTime = 11.2f;
    Korvane::Mission::Mission::ReportBattle(record);
    EXPECT_TRUE(Slot(0).IsComplete());
}

TEST_F(MissionRulesTest, SalesFromTheSaleWindowCountAsResourceSales) {
    Hold(0, 104, 0); // sell any 3
    ItemSale::SellItem(Data(), Inventory::Item_Stone, 2, nullptr);
    // Only the first sale reports to the mission, so progress is 2 and not 7.
    ItemSale::SellFromInfo(Data(), Inventory::Item_Stone, 5); // the information panel does not count
    EXPECT_EQ(static_cast<std::uint32_t>(Slot(0).value1), 2u);
}
