/*
 * Checks TextFormat::Of with numbered placeholders and format codes, comparing each finished
 * string with the expected text.
 */
#include <gtest/gtest.h>

#include "engine/TextFormat.h"

using Engine::TextFormat;

TEST(TextFormat, CompositeFormatting) {
    struct Case {
        std::string expected;
        std::string actual;
    };
    // Doubled braces give literal ones, and a placeholder without a matching argument or with no
    // number stays as written. Digits are rounded, so 2.46 with one decimal gives 2.5.
    const Case cases[] = {
        {"Lv3", TextFormat::Of("Lv{0}", 3)},
        {"b a", TextFormat::Of("{1} {0}", "a", "b")},
        {"37.5", TextFormat::Of("{0}", 37.5f)},
        {"1.00k", TextFormat::Of("{0:F2}k", 1001 / 1000.0f)},
        {"2.5", TextFormat::Of("{0:F1}", 2.46f)},
        {"1,234,567", TextFormat::Of("{0:N0}", 1234567)},
        {"-1,234.50", TextFormat::Of("{0:N2}", -1234.5)},
        {"007", TextFormat::Of("{0:D3}", 7)},
        {"{0} {x}", TextFormat::Of("{{0}} {x}")},
        {"missing {3}", TextFormat::Of("missing {3}", 1)},
        {"4294967295", TextFormat::Of("{0}", 4294967295u)},
        {"이름: 한결", TextFormat::Of("이름: {0}", "한결")},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}
