// The live widgets' table: after any run of additions and removals it holds exactly the
// addresses added and not removed since, however they crowd into the same slots.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_set>

#include "engine/ui/WidgetAddressSet.h"

using Engine::WidgetAddressSet;

namespace {

const void* Address(std::uintptr_t n) { return reinterpret_cast<const void*>(n); }

} // namespace

TEST(WidgetAddressSetTest, HoldsExactlyWhatWasAddedAndNotRemoved) {
    struct Case {
        const char* what;
        std::uintptr_t spacing; // between the addresses tried
        size_t span, steps;
    };
    // "crowded" keeps the table near its fullest, where runs of taken slots are long and wrap
    // around its end.
    for (const Case& c : {Case{"objects side by side", 16, 3000, 40000}, Case{"crowded", 16, 511, 40000},
                          Case{"far apart", 4096 * 16, 500, 20000}, Case{"a few, often reused", 48, 40, 5000}}) {
        WidgetAddressSet set;
        std::unordered_set<const void*> expected;
        std::mt19937 random(7);
        for (size_t step = 0; step < c.steps; ++step) {
            const void* a = Address(0x10000 + c.spacing * (random() % c.span));
            if (random() % 4 == 0) {
                set.Erase(a);
                expected.erase(a);
            } else {
                set.Insert(a);
                expected.insert(a);
            }
            if (step % 7 == 0)
                for (size_t k = 0; k < c.span; ++k) {
                    const void* probe = Address(0x10000 + c.spacing * k);
                    ASSERT_EQ(set.Contains(probe), expected.count(probe) == 1) << c.what << " at step " << step;
                }
        }
        EXPECT_EQ(set.Size(), expected.size()) << c.what;
        for (const void* a : expected) set.Erase(a);
        EXPECT_EQ(set.Size(), 0u) << c.what;
        EXPECT_FALSE(set.Contains(Address(0x10000))) << c.what;
    }
}

TEST(WidgetAddressSetTest, NullAndUnknownAddressesChangeNothing) {
    WidgetAddressSet set;
    EXPECT_FALSE(set.Contains(nullptr));
    set.Erase(Address(0x40)); // before anything was added
    set.Insert(nullptr);
    EXPECT_EQ(set.Size(), 0u);
    set.Insert(Address(0x40));
    set.Insert(Address(0x40));
    set.Erase(Address(0x80));
    EXPECT_EQ(set.Size(), 1u);
    EXPECT_TRUE(set.Contains(Address(0x40)));
}
