/*
 * Checks that the save header builds and links, and that new play data starts at spot progress 0.
 */
#include <gtest/gtest.h>
#include "save/GameSave.h"
TEST(Smoke, Builds) { Korvane::UserPlayData d; EXPECT_EQ(d.spotProgress.Value(), 0); }
