/*
 * Checks Util::CheckEqulity against one table of comparisons, running each row once with ints and
 * once with floats.
 */
#include <gtest/gtest.h>

#include "framework/Util.h"

using Nuvio::InequalityType;
using Nuvio::Util;

TEST(Util, CheckEqulityCoversEveryComparison) {
    struct Case {
        InequalityType type;
        int a, b;
        bool expected;
    };
    // The last row casts 9 to the enum and expects false even though its operands are equal.
    const Case cases[] = {
        {InequalityType::LessThan, 1, 2, true},          {InequalityType::LessThan, 2, 2, false},
        {InequalityType::Equal, 2, 2, true},             {InequalityType::Equal, 1, 2, false},
        {InequalityType::GreaterThan, 3, 2, true},       {InequalityType::GreaterThan, 2, 2, false},
        {InequalityType::LessThanEqual, 2, 2, true},     {InequalityType::LessThanEqual, 3, 2, false},
        {InequalityType::GreaterThanEqual, 2, 2, true},  {InequalityType::GreaterThanEqual, 1, 2, false},
        {static_cast<InequalityType>(9), 1, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::CheckEqulity(c.type, c.a, c.b), c.expected) << static_cast<int>(c.type);
        // Halving is exact in float, so 1 and 2 become 0.5 and 1 and keep their order.
        EXPECT_EQ(Util::CheckEqulity(c.type, c.a * 0.5f, c.b * 0.5f), c.expected) << static_cast<int>(c.type);
    }
}
