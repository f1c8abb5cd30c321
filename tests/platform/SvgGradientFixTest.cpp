// Gradients in bounding-box units come out as drawn in any SVG viewer.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "SdlFixture.h"
#include "engine/Assets.h"
#include "platform/sdl/SdlImageCache.h"
#include "platform/sdl/SvgGradientFix.h"

using Engine::Sdl::SvgGradientFix;

TEST(SvgGradientFixTest, BoundingBoxFractionsBecomePercentages) {
    // Input and expected output are whole strings, so quote style, attribute order and spacing
    // must survive the rewrite as well.
    struct Case {
        const char* what;
        const char* in;
        const char* out;
    };
    // A fraction is multiplied by 100: .5 gives 50% and 1e-1 gives 10%, so a bare leading dot and
    // an exponent must both parse. A gradient without gradientUnits counts as bounding-box, the
    // SVG default, while 1280 in user space is a coordinate and must stay.
    const Case cases[] = {
        {"linear", R"(<linearGradient id="a" x1="0" y1="0" x2="0" y2="1">)",
         R"(<linearGradient id="a" x1="0%" y1="0%" x2="0%" y2="100%">)"},
        {"radial with focus", R"(<radialGradient id="b" cx=".5" cy='0.25' r="0.5" fx="0.5" fy="1e-1">)",
         R"(<radialGradient id="b" cx="50%" cy='25%' r="50%" fx="50%" fy="10%">)"},
        {"already percentages", R"(<linearGradient x1="0%" y2="100%">)", R"(<linearGradient x1="0%" y2="100%">)"},
        {"user space", R"(<linearGradient gradientUnits="userSpaceOnUse" x1="0" y2="1280">)",
         R"(<linearGradient gradientUnits="userSpaceOnUse" x1="0" y2="1280">)"},
        {"explicit bounding box", R"(<linearGradient gradientUnits="objectBoundingBox" y2="1"/>)",
         R"(<linearGradient gradientUnits="objectBoundingBox" y2="100%"/>)"},
        {"other elements untouched", R"(<rect x="0.5" width="1"/><circle cx="0.5" r="0.5"/>)",
         R"(<rect x="0.5" width="1"/><circle cx="0.5" r="0.5"/>)"},
        {"names that only end alike", R"(<linearGradient data-x1="0.5" y2="1">)",
         R"(<linearGradient data-x1="0.5" y2="100%">)"},
        {"a tag cut short", R"(<svg><linearGradient x1="0")", R"(<svg><linearGradient x1="0")"},
    };
    for (const Case& c : cases) EXPECT_EQ(SvgGradientFix::Apply(c.in), c.out) << c.what;
}

TEST(SvgGradientFixTest, ThePictureShowsItsGradients) {
    Engine::Log::SetConsoleEnabled(false);
    // SDL reads this variable when its video starts, so it is set before the library object is
    // made. The last argument replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine::Sdl::SdlLibrary library(true);
    const auto savedRoot = Engine::Assets::Root();
    Engine::Assets::SetRoot(std::filesystem::path(KORVANE_TEST_SOURCE_DIR) / "assets");
    SurfacePtr loaded(Engine::Sdl::SdlImageCache::Rasterise("Art/Test/BoxGradients", 200, 100));
    // The asset root is shared by the whole process. It is put back before the assertion below,
    // because a failed ASSERT returns at once and would leave later tests with the wrong root.
    Engine::Assets::SetRoot(savedRoot);
    ASSERT_TRUE(loaded);
    SurfacePtr s(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // Left: black at the top to white at the bottom. Right: black in the middle, white at the rim.
    EXPECT_LT(PixelAt(s.get(), 50, 2).r, 20);
    // Each half of the 200 by 100 picture is 100 wide, so x = 50 is the middle of the left one,
    // and halfway down black to white is about 128.
    EXPECT_NEAR(PixelAt(s.get(), 50, 50).r, 128, 12);
    EXPECT_GT(PixelAt(s.get(), 50, 97).r, 235);
    EXPECT_LT(PixelAt(s.get(), 150, 50).r, 20);
    // The right half is centred on x = 150. Pixel 125 lies 25 of the 50 pixels to the rim, hence
    // mid grey, and pixel 101 lies 49 out, hence nearly white.
    EXPECT_NEAR(PixelAt(s.get(), 125, 50).r, 128, 12);
    EXPECT_GT(PixelAt(s.get(), 101, 50).r, 235);
}
