// An event's reward goes where a room clear's would: resources into the loot, and the text is told
// what was given.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BattleInventory.h"

namespace {

class EventRewardTest : public BattleFixture {};

TEST_F(EventRewardTest, ARewardIdPaysIntoTheLootAndNamesWhatItGave) {
    StartRoom(Room::Battle);
    Korvane::BattleInventory* loot = battle->items.Inventory();
    ASSERT_NE(loot, nullptr);
    const int coinsBefore = (*loot)[1];
    const auto given = battle->items.GiveRewards(100); // coins always, then ore or food, maybe more
    ASSERT_FALSE(given.empty());
    EXPECT_GT((*loot)[1], coinsBefore) << "the coins of the reward reach the loot";
    for (const auto& [name, count] : given) {
        EXPECT_FALSE(name.empty());
        EXPECT_GT(count, 0);
    }
    EXPECT_TRUE(battle->items.GiveRewards(987654).empty()) << "an unknown reward gives nothing";
}

} // namespace
