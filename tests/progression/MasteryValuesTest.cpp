// The values every later part of the game reads from the mastery levels: the decimal products,
// the item slots, and levels the table does not cover.
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "progression/MasteryValues.h"

using namespace Korvane;

namespace {

// Works on a table written by each test and on its own set of levels, apart from the profile's, so
// a test sets exactly the levels it reads.
class MasteryValuesTest : public ProgressionFixture {
protected:
    // Takes rows without the header and replaces the whole table. It can be called again within a
    // test, while the levels set so far stay as they are.
    void Table(const std::string& rows) {
        assets.Write("Data/MasteryData.csv",
                     "type,level,value,itemId_01,itemCount_01,itemId_02,itemCount_02,requireMasteryLevel\n" + rows);
        data = MasteryData::Load();
        ASSERT_NE(data, nullptr);
    }
    // Built anew at each call, so it sees the latest table and levels. Call Table first, since
    // data is null until then.
    MasteryValues Values() const { return MasteryValues(*data, levels); }
    std::unique_ptr<MasteryData> data;
    Mastery levels;
};

} // namespace

// 0.29 read as a 32-bit float is 0.28999999: the float product truncates to 28 and loses a coin.
TEST_F(MasteryValuesTest, ValueTimesNTruncatedIsTheDecimalProduct) {
    // The part is cut toward zero, not rounded: 0.1 x 25 = 2.5 gives 2, and 0.29 x -100 gives -29.
    struct Case {
        double value, amount, part;
    } cases[] = {{0.29, 100, 29}, {0.1, 25, 2}, {0.57, 100, 57}, {0.15, 7, 1}, {0.35, 20, 7},
                 {0.1, 1e6, 1e5}, {0.29, -100, -29}, {0.5, 0, 0}, {0, 12345, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(MasteryValues::ScaledPart(c.value, c.amount), c.part) << c.value << " x " << c.amount;
    // The same through the table's text, as the coin drop and the sale read it.
    Table("IncreaseCoin,0,0,0,0,0,0,0\nIncreaseCoin,1,0.29,0,0,0,0,0\nIncreaseCoinSell,0,0.1,0,0,0,0,0\n"
          "DecreaseCancelCount,0,0.3,0,0,0,0,0\nIncreaseOre,0,0.35,0,0,0,0,0\n");
    levels.SetMasteryLevel(MasteryType::IncreaseCoin, 1);
    // 100 + 29 = 129. The masteries below were never raised, so they read their level 0 rows: 25 +
    // 2 = 27, 10 - 3 = 7 and 20 + 7 = 27.
    EXPECT_EQ(Values().IncreasedCoinDrop(100), 129);
    EXPECT_EQ(Values().IncreasedCoinSell(25), 27);
    EXPECT_EQ(Values().DecreasedCancelCount(10), 7);
    EXPECT_DOUBLE_EQ(Values().IncreasedOre(20), 27);
    EXPECT_DOUBLE_EQ(Values().IncreasedFood(20), 20) << "no row of IncreaseFood: no bonus";
}

// The base is 1 (the data manager's constant); the shipped ItemSlot values 0-4 give 1-5 slots.
TEST_F(MasteryValuesTest, ItemSlotsAreTheBasePlusTheValueClampedToFive) {
    Table("ItemSlot,0,0,0,0,0,0,0\nItemSlot,1,1,0,0,0,0,0\nItemSlot,4,4,0,0,0,0,0\nItemSlot,5,9,0,0,0,0,0\n");
    EXPECT_EQ(Values().UnlockedItemSlotCount(), 1) << "a new profile opens one slot";
    levels.SetMasteryLevel(MasteryType::ItemSlot, 1);
    EXPECT_EQ(Values().UnlockedItemSlotCount(2), 3);
    // Slots count from 0, so with base 2 and value 1 the three open slots are 0, 1 and 2.
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(Values().IsItemSlotUnlocked(slot, 2), slot <= 2) << slot;
    levels.SetMasteryLevel(MasteryType::ItemSlot, 4);
    EXPECT_EQ(Values().UnlockedItemSlotCount(), 5);
    // This row would give 1 + 9 = 10 slots.
    levels.SetMasteryLevel(MasteryType::ItemSlot, 5);
    EXPECT_EQ(Values().UnlockedItemSlotCount(), 5) << "the bar has five slots";
    // Index 5 lies past the last slot and stays closed, whatever the level adds.
    EXPECT_FALSE(Values().IsItemSlotUnlocked(5, 1));
    levels.SetMasteryLevel(MasteryType::ItemSlot, 0);
    EXPECT_EQ(Values().UnlockedItemSlotCount(-3), 0) << "never below none";
}

TEST_F(MasteryValuesTest, ALevelWithoutARowReadsTheNearestRowBelowAndNoRowsReadNoBonus) {
    Table("BlockMaxPower,0,10,0,0,0,0,0\nBlockMaxPower,1,15,0,0,0,0,0\nBlockMaxPower,3,30,0,0,0,0,0\n"
          "ShieldStartRatio,0,0.3,0,0,0,0,0\nItemSlot,0,5.5,0,0,0,0,0\n");
    levels.SetMasteryLevel(MasteryType::BlockMaxPower, 2);
    EXPECT_EQ(Values().BlockMaxPower(), 15) << "a gap reads the row below";
    levels.SetMasteryLevel(MasteryType::BlockMaxPower, 9);
    EXPECT_EQ(Values().BlockMaxPower(), 30) << "above a shortened table: its top row";
    // Level 0 is the sole row for this mastery, so level 4 falls all the way back to it.
    levels.SetMasteryLevel(MasteryType::ShieldStartRatio, 4);
    EXPECT_FLOAT_EQ(Values().ShieldStartRatio(), 0.3f);
    EXPECT_EQ(Values().GetCurrentMasteryIntValue(MasteryType::ItemSlot), 5) << "5.5 read whole keeps its whole part";

    Table("IncreaseCoin,0,0,0,0,0,0,0\n");
    log.Clear();
    // The level is still 9 from above, but the new table has no BlockMaxPower row at any level, so
    // there is nothing to fall back to and the default applies.
    EXPECT_EQ(Values().BlockMaxPower(), MasteryValues::DefaultBlockMaxPower);
    EXPECT_FLOAT_EQ(Values().ShieldKeepRatio(), 0.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ShieldKeepRaio"));
}
