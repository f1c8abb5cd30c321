/*
 * Checks weighted random choice over lists, sequences and dictionaries, and the key and value
 * lists through which a SerializedDictionary is saved. The choices draw from the shared generator
 * Engine::Random::Rules(), so a test whose result depends on the draw seeds it first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Random.h"
#include "framework/RandomRatio.h"
#include "framework/SerializedDictionary.h"

namespace {

struct Weighted : Nuvio::IRandomRatio {
    float ratio;
    int id;
    Weighted(float r, int i) : ratio(r), id(i) {}
    float Ratio() const override { return ratio; }
};

// A generator whose first real draw lands on `fraction` of the range (found by search on seeds).
void SeedForDraw(bool zero) {
    // Tries seeds on a throwaway generator, then gives the match to the shared one. This relies on
    // both producing the same first value from the same seed, with no other draw in between.
    for (std::uint64_t seed = 0;; ++seed) {
        Engine::Random probe(seed);
        const float v = probe.Value();
        if ((zero && v == 0.0f) || (!zero && v > 0.0f)) {
            Engine::Random::Rules().Seed(seed);
            return;
        }
        // FAIL() returns from the enclosing function without a value, so it can only be used in
        // one that returns void.
        if (seed > 50000000) FAIL() << "no seed found";
    }
}

} // namespace

TEST(RandomRatio, ListChoiceFollowsTheWeights) {
    std::vector<Weighted> list{{1, 0}, {0, 1}, {3, 2}};
    Engine::Random::Rules().Seed(5);
    int counts[3] = {};
    for (int i = 0; i < 4000; ++i) ++counts[Nuvio::RandomRatio::Select(list)->id];
    EXPECT_EQ(counts[1], 0);
    // The weights add up to 4, so id 2 should take 3/4 of the draws. Over 4000 draws the standard
    // deviation is about 0.007, which leaves 0.03 as ample room.
    EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.03);
}

// With no weight to share out, both choices fall back to the first element; null is kept for empty
// input.
TEST(RandomRatio, AllZeroRatiosGiveTheFirstElement) {
    std::vector<Weighted> list{{0, 0}, {0, 1}};
    EXPECT_EQ(Nuvio::RandomRatio::Select(list)->id, 0);
    EXPECT_EQ(Nuvio::RandomRatio::EnumerableSelect(list)->id, 0);
}

TEST(RandomRatio, SequenceChoiceSkipsLeadingZeroWeights) {
    std::vector<Weighted> list{{0, 0}, {0, 1}, {5, 2}};
    // A first draw above zero keeps the result from depending on how a draw of exactly 0 is
    // settled.
    SeedForDraw(false);
    EXPECT_EQ(Nuvio::RandomRatio::EnumerableSelect(list)->id, 2);
}

TEST(RandomRatio, EmptyListsGiveNothing) {
    std::vector<Weighted> empty;
    EXPECT_EQ(Nuvio::RandomRatio::Select(empty), nullptr);
    EXPECT_EQ(Nuvio::RandomRatio::EnumerableSelect(empty), nullptr);
}

TEST(RandomRatio, DictionaryChoiceReturnsKeyAndValue) {
    Nuvio::SerializedDictionary<int, Weighted> d;
    d.Add(10, Weighted(0, 0));
    d.Add(20, Weighted(2, 1));
    Engine::Random::Rules().Seed(3);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Nuvio::RandomRatio::Select(d)->first, 20);
}

TEST(SerializedDictionary, RoundTripsThroughItsLists) {
    Nuvio::SerializedDictionary<int, std::string> d;
    d[3] = "c";
    d[1] = "a";
    d.OnBeforeSerialize();
    // The lists keep insertion order, 3 before 1, and are not sorted by key.
    EXPECT_EQ(d.keyData, (std::vector<int>{3, 1}));
    EXPECT_EQ(d.valueData, (std::vector<std::string>{"c", "a"}));

    Nuvio::SerializedDictionary<int, std::string> back;
    back.keyData = {1, 2, 3};
    back.valueData = {"x", "y"}; // a surplus key is ignored
    back.OnAfterDeserialize();
    EXPECT_EQ(back.Count(), 2u);
    back.keyData = {5, 5};
    back.valueData = {"old", "new"}; // a repeated key keeps the later value
    back.OnAfterDeserialize();
    // Loading replaces the earlier content: keys 1 and 2 from the first load are gone, and the two
    // entries for 5 count as one.
    ASSERT_EQ(back.Count(), 1u);
    EXPECT_EQ(*back.Find(5), "new");
}
