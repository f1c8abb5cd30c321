// The window's remembered place brought onto the displays of the next start, and its stored text.
#include <gtest/gtest.h>

#include "engine/WindowPlacement.h"

using Engine::DisplayBounds;
using Engine::WindowPlacement;

namespace {

constexpr int MinW = 270, MinH = 480;
// A laptop screen and a second one to its left (negative desktop coordinates).
const std::vector<DisplayBounds> TwoDisplays = {{0, 0, 1920, 1040}, {-1280, 0, 1280, 1000}};

TEST(WindowPlacementTest, APlaceIsFittedToTheDisplaysThereAre) {
    // A place is moved only as far as it must. Off the right edge, x becomes 1920 - 405 = 1515 and
    // y becomes 1040 - 720 = 320. With its display gone, the window goes to display 0, where x is
    // raised from -1000 to 0 and y stays 100. The minimum size wins over the display: on 200 by
    // 300 the window is still 270 by 480, set at the corner.
    struct Case {
        const char* name;
        WindowPlacement saved;
        std::vector<DisplayBounds> displays;
        WindowPlacement expected;
    } cases[] = {
        {"kept as it was", {0, 100, 50, 405, 720, false}, TwoDisplays, {0, 100, 50, 405, 720, false}},
        {"on the second display", {1, -1000, 100, 405, 720, true}, TwoDisplays, {1, -1000, 100, 405, 720, true}},
        {"its display unplugged", {1, -1000, 100, 405, 720, false}, {TwoDisplays[0]}, {0, 0, 100, 405, 720, false}},
        {"off the right edge", {0, 1800, 900, 405, 720, false}, TwoDisplays, {0, 1515, 320, 405, 720, false}},
        {"larger than the display", {0, 0, 0, 3000, 2000, false}, TwoDisplays, {0, 0, 0, 1920, 1040, false}},
        {"smaller than the minimum", {0, 10, 10, 20, 30, false}, TwoDisplays, {0, 10, 10, MinW, MinH, false}},
        {"a display smaller than the minimum", {0, 5, 5, 405, 720, false}, {{0, 0, 200, 300}},
         {0, 0, 0, MinW, MinH, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fitted = c.saved.FitTo(c.displays, MinW, MinH);
        ASSERT_TRUE(fitted.has_value());
        EXPECT_EQ(*fitted, c.expected) << fitted->ToText();
    }
    // Without a display there is nothing to fit to, so the result is empty, not a guessed place.
    EXPECT_FALSE(WindowPlacement{}.FitTo({}, MinW, MinH).has_value()) << "no display known";
}

TEST(WindowPlacementTest, StoredTextRoundTripsAndDamagedTextIsRefused) {
    const WindowPlacement place{1, -1000, 20, 405, 720, true};
    EXPECT_EQ(WindowPlacement::Parse(place.ToText()), place);
    // Six numbers are needed with nothing after them: a display index that is not negative, a
    // position, a width and height above zero and within reason, and a flag of 0 or 1. A negative
    // position is valid, as the round trip above shows.
    for (const char* damaged : {"", "1 2 3", "0 0 0 405 720 1 extra", "0 0 0 0 720 0", "0 0 0 405 -1 0",
                                "-1 0 0 405 720 0", "0 0 0 405 720 2", "0 0 0 99999999 720 0", "a b c d e f"}) {
        SCOPED_TRACE(damaged);
        EXPECT_FALSE(WindowPlacement::Parse(damaged).has_value());
    }
}

} // namespace
