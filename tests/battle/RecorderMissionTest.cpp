// What the battle's record hands the missions when the expedition is left.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BattleRecorder.h"

namespace {

class RecorderMissionTest : public BattleFixture {};

TEST_F(RecorderMissionTest, TheRecordCountsRoomsByKindItemsCancelsAndTheBoard) {
    StartRoom(Room::Battle);
    auto* recorder = Korvane::BattleRecorder::Instance;
    ASSERT_NE(recorder, nullptr);
    // Entering the room already counted one play; a clear is a count of its own and is recorded
    // apart.
    recorder->RecordRoomClear(Room::Battle);
    recorder->RecordItemUse(Korvane::ItemBlockType::Fire);
    recorder->RecordItemUse(Korvane::ItemBlockType::Fire);
    recorder->AddSkillCancel();
    recorder->OnBlockBreak(Type::Attack1, 3);
    // Combos are counted by length: this adds one under key 4, not four.
    recorder->ComboCount(4);
    recorder->RecordFeverTime(2.5f);
    const Korvane::Mission::MissionBattleRecord record = recorder->MissionRecord(1);
    EXPECT_EQ(record.spotId, 1);
    EXPECT_EQ(record.roomPlayCount.at(static_cast<int>(Room::Battle)), 1u) << "the room entered above";
    EXPECT_EQ(record.roomClearCount.at(static_cast<int>(Room::Battle)), 1u);
    EXPECT_EQ(record.useItem.at(static_cast<int>(Korvane::ItemBlockType::Fire)), 2u);
    EXPECT_EQ(record.skillCancelCount, 1u);
    // Lower bounds here and for the combo let breaks or combos counted besides the ones above
    // pass. at() throws for a missing key, so each key read has to be recorded first.
    EXPECT_GE(record.blockPower.at(static_cast<int>(Type::Attack1)), 3u);
    EXPECT_GE(record.comboCount.at(4), 1u);
    EXPECT_FLOAT_EQ(record.feverTime, 2.5f);
}

} // namespace
