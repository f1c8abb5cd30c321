// The window opens at its remembered place, fitted to the displays there are, and reports the
// place to remember: its windowed size even while fullscreen.
#include <gtest/gtest.h>

#include "SdlFixture.h"

using Engine::WindowPlacement;
using Engine::Sdl::SdlWindow;

namespace {

using SdlWindowTest = SdlFixture;

TEST_F(SdlWindowTest, OpensAtTheRememberedSizeAndKeepsItThroughFullscreen) {
    ASSERT_FALSE(SdlWindow::Displays().empty());
    Engine::Sdl::WindowOptions options{"Korvane test", 0, 0, true, WindowPlacement{0, 0, 0, 405, 720, false}};
    auto placed = SdlWindow::Open(options);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->Placement().width, 405);
    EXPECT_EQ(placed->Placement().height, 720);
    EXPECT_FALSE(placed->Placement().fullscreen);
    placed->ToggleFullscreen();
    // This is read while the window is fullscreen, so 405 by 720 must come from a size remembered
    // from before the switch, not from the window's present extent.
    const WindowPlacement away = placed->Placement();
    EXPECT_TRUE(away.fullscreen);
    EXPECT_EQ(away.width, 405) << "the windowed size is what comes back after fullscreen";
    EXPECT_EQ(away.height, 720);
}

TEST_F(SdlWindowTest, AFullscreenPlaceOpensFullscreenAndAnImpossibleSizeIsFitted) {
    // Display 7 stands for a screen unplugged since the last run, so the test needs a machine with
    // fewer than eight. The size of 60000 each way is larger than any display it could be fitted
    // to.
    Engine::Sdl::WindowOptions options{"Korvane test", 0, 0, true, WindowPlacement{7, 0, 0, 60000, 60000, true}};
    auto placed = SdlWindow::Open(options);
    ASSERT_TRUE(placed);
    EXPECT_TRUE(placed->IsFullscreen());
    const WindowPlacement place = placed->Placement();
    EXPECT_EQ(place.display, 0) << "a display that is gone gives way to the first";
    const Engine::DisplayBounds first = SdlWindow::Displays().front();
    // The bound is the display or 270 by 480, whichever is larger, so a display only 200 wide
    // still allows a window 270 wide.
    EXPECT_LE(place.width, std::max(first.w, 270));
    EXPECT_LE(place.height, std::max(first.h, 480));
}

} // namespace
