/*
 * Checks that the generator's stream depends on its seed and can be resumed from a saved state,
 * and that integer and float ranges keep their different upper bounds.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"

TEST(Random, SameSeedSameStream) {
    Engine::Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        // The third generator draws on every pass, and one differing value in 100 is enough.
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(Random, RangesHonourTheirBounds) {
    Engine::Random r(1);
    bool sawMin = false, sawTop = false;
    for (int i = 0; i < 10000; ++i) {
        const int v = r.Range(-2, 3); // [min, max)
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        sawMin |= v == -2;
        sawTop |= v == 2;
        const float f = r.Range(1.0f, 2.0f); // [min, max]
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawMin && sawTop);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 1), 5);
}

TEST(Random, StateRestoresTheStream) {
    Engine::Random r(99);
    r.NextUInt();
    // Saved after one draw, so the state must hold the position and not just the seed.
    auto saved = r.State();
    const auto next = r.NextUInt();
    r.SetState(saved);
    EXPECT_EQ(r.NextUInt(), next);
}
