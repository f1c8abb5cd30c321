// The SDL renderer seen through its pixels: clipping, letterboxing, caches, text measures, and
// the errors of missing art and missing fonts.
#include <gtest/gtest.h>

#include "SdlFixture.h"
#include "engine/FrameClockView.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

constexpr Color White{255, 255, 255, 255};
constexpr Color Black{0, 0, 0, 255};
constexpr Rgba WhitePx{255, 255, 255, 255};
constexpr Rgba BlackPx{0, 0, 0, 255};
constexpr Rgba RedPx{255, 0, 0, 255};

class SdlRendererTest : public SdlFixture {};

} // namespace

TEST_F(SdlRendererTest, ClipsNestAndPopBackToTheOuterClip) {
    auto frame = Draw([](IRenderer& r) {
        r.FillRect({0, 0, CanvasWidth, CanvasHeight}, Black);
        r.PushClip({100, 100, 200, 200});
        r.PushClip({250, 250, 300, 300}); // only 250..300 is left of it
        r.FillRect({0, 0, CanvasWidth, CanvasHeight}, Color{255, 0, 0, 255});
        r.PopClip();
        r.FillRect({0, 0, 120, 120}, White);
        r.PopClip();
        r.FillRect({600, 1200, 50, 50}, White);
    });
    ASSERT_TRUE(frame);
    EXPECT_EQ(PixelAt(frame.get(), 275, 275), RedPx);
    EXPECT_EQ(PixelAt(frame.get(), 240, 240), BlackPx);  // outside the inner clip
    EXPECT_EQ(PixelAt(frame.get(), 320, 320), BlackPx);  // outside the outer clip
    EXPECT_EQ(PixelAt(frame.get(), 110, 110), WhitePx);  // outer clip again after the pop
    EXPECT_EQ(PixelAt(frame.get(), 90, 90), BlackPx);
    EXPECT_EQ(PixelAt(frame.get(), 620, 1220), WhitePx); // no clip after the last pop
}

TEST_F(SdlRendererTest, AnEmptyOrOffCanvasClipDrawsNothing) {
    for (Rect clip : {Rect{100, 100, 0, 50}, Rect{100, 100, 0.2f, 0.2f}, Rect{800, 100, 100, 100},
                      Rect{100, 100, -50, 40}}) {
        auto frame = Draw([&](IRenderer& r) {
            r.FillRect({0, 0, CanvasWidth, CanvasHeight}, Black);
            r.PushClip(clip);
            r.FillRect({0, 0, CanvasWidth, CanvasHeight}, White);
            r.FillCircle({360, 640}, 600, White);
            r.DrawText("가나다", {0, 0, CanvasWidth, CanvasHeight}, 200, White, TextAlign::Center, true);
            r.PopClip();
        });
        ASSERT_TRUE(frame);
        for (auto [x, y] : {std::pair{100, 100}, std::pair{360, 640}, std::pair{719, 150}})
            EXPECT_EQ(PixelAt(frame.get(), x, y), BlackPx) << clip.x << "," << clip.y << " " << clip.w << "x" << clip.h;
    }
}

TEST_F(SdlRendererTest, UnbalancedClipsAreReportedAndDoNotLeakIntoTheNextFrame) {
    Draw([](IRenderer& r) {
        r.PopClip();
        r.PushClip({0, 0, 10, 10});
    });
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "PopClip without a PushClip"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "never popped"));
    auto frame = Draw([](IRenderer& r) { r.FillRect({0, 0, CanvasWidth, CanvasHeight}, White); });
    EXPECT_EQ(PixelAt(frame.get(), 500, 900), WhitePx);
}

TEST_F(SdlRendererTest, WindowFramesAreLetterboxedAndDrawingStaysOffTheBars) {
    SDL_SetWindowSize(window->Handle(), 1000, 1000);
    renderer->BeginFrame(window->BeginFrame(false));
    renderer->FillRect({-500, -500, 2000, 3000}, White); // far larger than the canvas
    renderer->EndFrame();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window->Renderer(), &w, &h);
    ASSERT_EQ(w, 1000);
    SurfacePtr all(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_EQ(SDL_RenderReadPixels(window->Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, all->pixels, all->pitch), 0);
    EXPECT_EQ(PixelAt(all.get(), 100, 500), BlackPx); // left bar
    EXPECT_EQ(PixelAt(all.get(), 900, 500), BlackPx); // right bar
    EXPECT_EQ(PixelAt(all.get(), 500, 500), WhitePx);
    EXPECT_EQ(PixelAt(all.get(), 220, 2), WhitePx);   // the canvas reaches the top and its left edge
    // A screenshot of a window frame is the canvas area alone.
    SurfacePtr shot(window->ReadFrame());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 563);
    EXPECT_EQ(shot->h, 1000);
    window->Present();
}

TEST_F(SdlRendererTest, MeasuredTextGrowsWithLengthLinesAndSize) {
    Draw([&](IRenderer& r) {
        const Vector2 short_ = r.MeasureText("가나", 32, false);
        const Vector2 long_ = r.MeasureText("가나다라마바", 32, false);
        const Vector2 twoLines = r.MeasureText("가나\n가나다라마바", 32, false);
        const Vector2 big = r.MeasureText("가나", 64, false);
        EXPECT_GT(short_.x, 40.0f); // two full-width syllables of 32 units
        EXPECT_NEAR(long_.x, short_.x * 3, 4.0f);
        EXPECT_FLOAT_EQ(twoLines.x, long_.x);
        EXPECT_GT(twoLines.y, short_.y * 1.8f);
        EXPECT_NEAR(big.x, short_.x * 2, 3.0f);
        EXPECT_EQ(r.MeasureText("", 32, false).x, 0.0f);
        EXPECT_EQ(r.MeasureText("가나", 0, false), Vector2{});
    });
}

TEST_F(SdlRendererTest, TextMeasuresTheSameInCanvasUnitsAtAnyWindowSize) {
    Vector2 atCanvasSize, inSmallWindow;
    Draw([&](IRenderer& r) { atCanvasSize = r.MeasureText("전투 Battle 123", 40, true); });
    SDL_SetWindowSize(window->Handle(), 360, 640);
    renderer->BeginFrame(window->BeginFrame(false));
    inSmallWindow = renderer->MeasureText("전투 Battle 123", 40, true);
    renderer->EndFrame();
    window->Present();
    // Rounding to whole pixels at half scale moves it by a few units at most.
    EXPECT_NEAR(inSmallWindow.x, atCanvasSize.x, atCanvasSize.x * 0.05f);
}

TEST_F(SdlRendererTest, TextDrawsInItsColourInsideItsBox) {
    auto frame = Draw([](IRenderer& r) {
        r.FillRect({0, 0, CanvasWidth, CanvasHeight}, Black);
        r.DrawText("■■■■", {100, 100, 400, 100}, 80, Color{255, 0, 0, 255}, TextAlign::Left, false);
    });
    int red = 0, outside = 0;
    for (int y = 0; y < 1280; y += 2)
        for (int x = 0; x < 720; x += 2) {
            const Rgba p = PixelAt(frame.get(), x, y);
            if (p.r > 128 && p.g < 64) {
                ++red;
                if (x < 100 || y < 100 || y >= 200) ++outside;
            }
        }
    EXPECT_GT(red, 500);
    EXPECT_EQ(outside, 0);
}

TEST_F(SdlRendererTest, AMissingImageIsLoggedOnceAndShownAsAStandIn) {
    SurfacePtr frame;
    for (int i = 0; i < 3; ++i) {
        frame = Draw([](IRenderer& r) {
            r.FillRect({0, 0, CanvasWidth, CanvasHeight}, Black);
            r.DrawImage("Art/NoSuch/Attack1", {0, 0, 200, 200}, Color{});
            r.DrawImage("Art/NoSuch/Shield", {200, 0, 200, 200}, Color{});
            r.DrawImage("../../etc/passwd", {400, 0, 200, 200}, Color{});
            r.DrawImage("Art/NoSuch/Attack1", {0, 300, 200, 200}, Color{255, 255, 255, 0}); // invisible
        });
    }
    EXPECT_EQ(log.CountContaining("Art/NoSuch/Attack1"), 1);
    EXPECT_EQ(log.CountContaining("Art/NoSuch/Shield"), 1);
    EXPECT_EQ(log.CountContaining("../../etc/passwd"), 1);
    // A box in the middle of its rectangle, the corners left as they were; different names differ.
    const Rgba attack = PixelAt(frame.get(), 40, 100), shield = PixelAt(frame.get(), 240, 100);
    EXPECT_NE(attack, BlackPx);
    EXPECT_NE(attack, shield);
    EXPECT_EQ(PixelAt(frame.get(), 5, 5), BlackPx);
    EXPECT_EQ(PixelAt(frame.get(), 40, 400), BlackPx);
}

TEST_F(SdlRendererTest, ImagesAreCachedPerDrawnSizeAndDroppedWhenUnused) {
    Draw([](IRenderer& r) {
        r.DrawImage(FrameClockView::BackdropAsset, {0, 0, 90, 160}, Color{});
        r.DrawImage(FrameClockView::BackdropAsset, {100, 0, 90, 160}, Color{});
        r.DrawImage(FrameClockView::BackdropAsset, {0, 200, 180, 320}, Color{});
    });
    EXPECT_EQ(renderer->Images().CachedTextures(), 2u);
    for (int i = 0; i < 130; ++i) Draw([](IRenderer&) {});
    EXPECT_EQ(renderer->Images().CachedTextures(), 0u);
}

TEST_F(SdlRendererTest, ChangingTextDoesNotPileUpTextures) {
    for (int frame = 0; frame < 400; ++frame)
        Draw([&](IRenderer& r) {
            r.DrawText("프레임 " + std::to_string(frame), {0, 0, 720, 100}, 40, White, TextAlign::Center, false);
        });
    EXPECT_LE(renderer->Text().CachedTextures(), 125u);
}

TEST_F(SdlRendererTest, WithoutAFontTextIsSkippedQuietly) {
    SdlRenderer noFont(window->Renderer(), std::make_unique<SdlTextCache>(window->Renderer(), "", ""));
    noFont.BeginFrame(window->BeginFrame(true));
    noFont.DrawText("가나다 ABC", {0, 0, 720, 100}, 40, White, TextAlign::Center, true);
    EXPECT_EQ(noFont.MeasureText("가나다 ABC", 40, false).x, 0.0f);
    noFont.EndFrame();
    window->Present();
}

TEST_F(SdlRendererTest, AnUnreadableFontFileIsLoggedOnce) {
    SdlRenderer badFont(window->Renderer(),
                        std::make_unique<SdlTextCache>(window->Renderer(), "/nonexistent/font.ttf", ""));
    badFont.BeginFrame(window->BeginFrame(true));
    for (int i = 0; i < 3; ++i) badFont.DrawText("가나다", {0, 0, 720, 100}, 40, White, TextAlign::Center, false);
    badFont.EndFrame();
    window->Present();
    EXPECT_EQ(log.CountContaining("Could not open the font /nonexistent/font.ttf"), 1);
}

TEST_F(SdlRendererTest, TheWindowIconComesFromTheArt) {
    EXPECT_TRUE(window->SetIcon("Art/Icons/Korvane"));
    EXPECT_FALSE(window->SetIcon("Art/Icons/Missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Image not found: Art/Icons/Missing"));
}

TEST_F(SdlRendererTest, TilesThatShareAnEdgeLeaveNoGapOrOverlapAtAnyScale) {
    // 1000 x 1000 puts the canvas at 0.78125 pixels a unit: tile edges fall between pixels.
    SDL_SetWindowSize(window->Handle(), 1000, 1000);
    renderer->BeginFrame(window->BeginFrame(false));
    renderer->FillRect({0, 0, CanvasWidth, CanvasHeight}, Black);
    for (int i = 0; i < 60; ++i)
        renderer->FillRect({10.3f * static_cast<float>(i), 100, 10.3f, 50}, Color{255, 255, 255, 128});
    renderer->FillRoundRect({0, 200, 300.7f, 40.3f}, 9.9f, Color{255, 255, 255, 128});
    renderer->EndFrame();
    SurfacePtr shot(window->ReadFrame());
    window->Present();
    ASSERT_TRUE(shot);
    const float scale = static_cast<float>(shot->w) / CanvasWidth;
    const int row = static_cast<int>(125 * scale);
    const Rgba first = PixelAt(shot.get(), 1, row);
    EXPECT_GT(first.r, 100);
    EXPECT_LT(first.r, 160);
    for (int x = 1; x < static_cast<int>(10.3f * 60 * scale) - 1; ++x)
        ASSERT_EQ(PixelAt(shot.get(), x, row), first) << "at pixel " << x;
    // The round box is one even layer too, across its straight middle and its corner rows.
    for (float y : {201.0f, 220.0f, 239.5f})
        for (int x = static_cast<int>(20 * scale); x < static_cast<int>(280 * scale); ++x)
            ASSERT_EQ(PixelAt(shot.get(), x, static_cast<int>(y * scale)), first) << x << "," << y;
}

TEST_F(SdlRendererTest, HairlinesAndFramesSurviveASmallWindow) {
    // 300 x 533: under half a pixel a unit, where a one-unit line would round away.
    SDL_SetWindowSize(window->Handle(), 300, 533);
    renderer->BeginFrame(window->BeginFrame(false));
    renderer->FillRect({0, 0, CanvasWidth, CanvasHeight}, Black);
    const Color half{255, 255, 255, 128};
    renderer->DrawRect({100, 100, 301, 201}, half, 1);
    renderer->FillRect({100, 500, 400, 1}, White); // a divider one unit high
    renderer->DrawRect({100, 800, 3, 3}, half, 2); // a frame as thick as it is wide
    renderer->EndFrame();
    SurfacePtr shot(window->ReadFrame());
    window->Present();
    ASSERT_TRUE(shot);
    const float s = static_cast<float>(shot->w) / CanvasWidth;
    auto at = [&](float x, float y) { return PixelAt(shot.get(), static_cast<int>(x * s), static_cast<int>(y * s)); };
    // Count the frame's pixels along a row through its middle and a column through its centre.
    int lit = 0;
    const Rgba edge = PixelAt(shot.get(), static_cast<int>(std::lround(100 * s)), static_cast<int>(200 * s));
    EXPECT_GT(edge.r, 100);
    EXPECT_LT(edge.r, 160) << "one layer of the half-white frame, not two";
    for (int x = 0; x < shot->w; ++x) lit += PixelAt(shot.get(), x, static_cast<int>(200 * s)).r > 0 ? 1 : 0;
    EXPECT_EQ(lit, 2) << "left and right sides, one pixel each";
    EXPECT_EQ(at(250, 200), BlackPx);
    int divider = 0;
    for (int y = static_cast<int>(490 * s); y < static_cast<int>(510 * s); ++y)
        divider += PixelAt(shot.get(), static_cast<int>(300 * s), y) == WhitePx ? 1 : 0;
    EXPECT_EQ(divider, 1);
    // The tiny frame is lit but nowhere doubled.
    for (int y = static_cast<int>(std::lround(800 * s)); y < static_cast<int>(std::lround(803 * s)); ++y)
        for (int x = static_cast<int>(std::lround(100 * s)); x < static_cast<int>(std::lround(103 * s)); ++x)
            EXPECT_LT(PixelAt(shot.get(), x, y).r, 160) << x << "," << y;
}

TEST_F(SdlRendererTest, ResizingDoesNotHoardPicturesOfEverySize) {
    // Each frame asks for a new size, as when the window's edge is dragged.
    constexpr size_t budget = 4u << 20;
    SdlImageCache cache(window->Renderer(), budget);
    for (int frame = 0; frame < 60; ++frame) {
        const int w = 200 + frame * 4;
        ASSERT_TRUE(cache.Get(FrameClockView::BackdropAsset, w, w * 16 / 9).texture);
        cache.EndFrame();
    }
    EXPECT_LE(cache.CachedBytes(), budget);
    EXPECT_LT(cache.CachedTextures(), 60u);
    // What a single frame shows is kept, even over the budget.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(cache.Get(FrameClockView::BackdropAsset, 720 - i, 1280).texture);
    EXPECT_GE(cache.CachedTextures(), 4u);
}

TEST_F(SdlRendererTest, ResizingDoesNotHoardTextOfEverySize) {
    constexpr size_t budget = 1u << 20;
    SdlTextCache cache(window->Renderer(), renderer->Text().RegularFile(), "", budget);
    for (int frame = 0; frame < 100; ++frame) {
        for (const char* line : {"체력 HP 1000", "공격 Attack", "방어 Shield"})
            ASSERT_TRUE(cache.Line(line, 30 + frame / 2, false).texture);
        cache.EndFrame();
    }
    EXPECT_LE(cache.CachedBytes(), budget);
}

TEST_F(SdlRendererTest, NewSizesAreMadeAFewAFrameWhileAnotherSizeStandsIn) {
    SdlImageCache cache(window->Renderer());
    ASSERT_TRUE(cache.Get("Art/Icons/Korvane", 64, 64).texture);
    cache.EndFrame();
    cache.LimitNewSizes(true);
    // Ten new sizes in one frame, as when a resize changes every picture on screen.
    for (int i = 1; i <= 10; ++i) {
        const ImageTexture image = cache.Get("Art/Icons/Korvane", 64 + 8 * i, 64 + 8 * i);
        ASSERT_TRUE(image.texture) << "something is always drawn";
    }
    EXPECT_EQ(cache.CachedTextures(), 1u + SdlImageCache::MaxNewSizesPerFrame);
    for (int frame = 0; frame < 3; ++frame) {
        cache.EndFrame();
        for (int i = 1; i <= 10; ++i) cache.Get("Art/Icons/Korvane", 64 + 8 * i, 64 + 8 * i);
    }
    EXPECT_EQ(cache.CachedTextures(), 11u) << "in a few frames every size is exact";
    const ImageTexture exact = cache.Get("Art/Icons/Korvane", 144, 144);
    EXPECT_EQ(exact.width, 144);
    // A picture never drawn before is made at once, however busy the frame.
    EXPECT_TRUE(cache.Get(FrameClockView::BackdropAsset, 90, 160).texture);
    // Unlimited (the scale holds still, or a screenshot), every size is made exact at once.
    cache.EndFrame();
    cache.LimitNewSizes(false);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(cache.Get("Art/Icons/Korvane", 200 + i, 200 + i).width, 200 + i);
}

TEST_F(SdlRendererTest, OnlyFramesWhoseScaleChangedLimitNewSizes) {
    // Many sizes of one picture in a single frame: all exact unless the scale just changed.
    auto drawSizes = [&](bool exact) {
        renderer->BeginFrame(window->BeginFrame(exact), exact);
        for (int i = 0; i < 10; ++i)
            renderer->DrawImage("Art/Icons/Korvane", {0, 0, 50.0f + 10.0f * static_cast<float>(i), 50}, Color{});
        renderer->EndFrame();
        window->Present();
    };
    drawSizes(false); // the first frame: every size made
    EXPECT_EQ(renderer->Images().CachedTextures(), 10u);
    SDL_SetWindowSize(window->Handle(), 360, 640);
    drawSizes(false); // the scale just changed: a few new sizes, the rest stand in
    EXPECT_EQ(renderer->Images().CachedTextures(), 10u + SdlImageCache::MaxNewSizesPerFrame);
    drawSizes(false); // the same scale again: the rest is made exact now
    EXPECT_EQ(renderer->Images().CachedTextures(), 20u);
    drawSizes(true);  // a screenshot at 1:1 after window frames: exact at once
    EXPECT_EQ(renderer->Images().CachedTextures(), 20u) << "1:1 sizes were made in the first frame";
}

TEST_F(SdlRendererTest, MeasuresAreRememberedWhileInUse) {
    Vector2 first, again;
    Draw([&](IRenderer& r) {
        first = r.MeasureText("진행 중인 모험이 있습니다.", 32, false);
        again = r.MeasureText("진행 중인 모험이 있습니다.", 32, false);
    });
    EXPECT_EQ(first, again);
    EXPECT_EQ(renderer->Text().CachedMeasures(), 1u);
    // A counter measured anew each frame keeps only what was used lately.
    for (int frame = 0; frame < 300; ++frame)
        Draw([&](IRenderer& r) { r.MeasureText(std::to_string(frame), 32, false); });
    EXPECT_LE(renderer->Text().CachedMeasures(), 125u);
}
