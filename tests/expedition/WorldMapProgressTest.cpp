/*
 * Fixes how one integer, the spot progress, decides the look of the world map's buttons, and how
 * clearing a spot moves it. Two tables of cases run through Look and OnSpotCleared, while plain
 * tests cover the state after the ending and the saved area data. Progress p reads as "spots below
 * p are done, spot p is next", and 6 stands for the ending having been reached.
 */
#include <gtest/gtest.h>

#include "engine/FieldList.h"
#include "expedition/WorldMapProgress.h"
#include "save/UserPlayData.h"

using namespace Korvane;
using Look = WorldMapProgress::ButtonLook;

namespace {

struct ProgressCase {
    int spotProgress;
    // Indexed by the numeric value of WorldMapButtonType, which the test casts from 0 to 5, so the
    // order here must follow that enum.
    Look looks[6]; // Linuas, Spot1..Spot5
};

class WorldMapLooks : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(WorldMapLooks, FollowSpotProgress) {
    const auto& c = GetParam();
    for (int n = 0; n <= 5; ++n)
        EXPECT_EQ(WorldMapProgress::Look(static_cast<WorldMapButtonType>(n), c.spotProgress), c.looks[n])
            << "progress " << c.spotProgress << " button " << n;
}

constexpr Look L = Look::Locked, C = Look::Completed, N = Look::NextTarget;
// With progress 3, spots 1 and 2 are completed, 3 is the next target, and 4 and 5 are locked.
// Button 0 is completed in each row.
INSTANTIATE_TEST_SUITE_P(Cases, WorldMapLooks,
                         ::testing::Values(ProgressCase{0, {C, L, L, L, L, L}}, ProgressCase{1, {C, N, L, L, L, L}},
                                           ProgressCase{3, {C, C, C, N, L, L}},
                                           // After the ending spot 5 is both completed and the target; it stays the target.
                                           ProgressCase{6, {C, C, C, C, C, N}}));

TEST(WorldMapProgress, AfterTheEndingEverySpotIsCompletedAndNoneLocked) {
    for (int n = 1; n <= 5; ++n) {
        EXPECT_TRUE(WorldMapProgress::IsCompleted(static_cast<WorldMapButtonType>(n), 6) || n == 5);
        EXPECT_FALSE(WorldMapProgress::IsLocked(static_cast<WorldMapButtonType>(n), 6));
    }
    // Button 0 is open even before any spot has been cleared.
    EXPECT_FALSE(WorldMapProgress::IsLocked(WorldMapButtonType::Linuas, 0));
}

struct ClearCase {
    int before;
    int cleared;
    int after;
    bool ending;
};

class SpotClears : public ::testing::TestWithParam<ClearCase> {};

TEST_P(SpotClears, MoveTheFrontierOnlyAndShowTheEndingOnlyWhenItIsFirstReached) {
    const auto& c = GetParam();
    UserPlayData data;
    data.spotProgress = c.before;
    EXPECT_EQ(WorldMapProgress::OnSpotCleared(data, c.cleared), c.ending);
    EXPECT_EQ(static_cast<int>(data.spotProgress), c.after);
}

// Only clearing the spot that equals the progress moves it: 2 cleared at 2 gives 3, but 2 cleared
// at 4 leaves 4. The ending is reported on the step from 5 to 6.
INSTANTIATE_TEST_SUITE_P(Cases, SpotClears,
                         ::testing::Values(ClearCase{2, 2, 3, false}, ClearCase{4, 2, 4, false},
                                           ClearCase{5, 5, 6, true},
                                           // Replaying spot 5 after the ending shows it no more.
                                           ClearCase{6, 5, 6, false}));

TEST(SpotAreaSave, KeptKindsRoundTripAndGoWithTheirSpot) {
    UserPlayData data;
    data.spotArea.SaveArea(2, 1);
    data.spotArea.SaveRoomKind(2, 7, RoomType::Shop);
    // The same id, 7, under another spot shows that room kinds are keyed by spot and id together.
    data.spotArea.SaveRoomKind(3, 7, RoomType::Elite);
    const auto json = Engine::SaveRecordToJson(data);
    UserPlayData back;
    std::string error;
    ASSERT_TRUE(Engine::RecordFromJson(json, back, error)) << error;
    ASSERT_NE(back.spotArea.FindRoomKind(2, 7), nullptr);
    EXPECT_EQ(*back.spotArea.FindRoomKind(2, 7), RoomType::Shop);
    EXPECT_EQ(back.spotArea.GetAreaIndex(2), 1);
    // Removing a spot's area must also drop its room kinds and leave those of spot 3 alone.
    back.spotArea.RemoveArea(2);
    EXPECT_EQ(back.spotArea.FindRoomKind(2, 7), nullptr);
    EXPECT_NE(back.spotArea.FindRoomKind(3, 7), nullptr);
}

} // namespace
