// Frames of the SDL renderer with the offscreen driver and the software renderer (the slowest
// back end the game meets): the frame clock, a board-like screen, and the cache misses.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/FrameClockView.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace {

using namespace Engine;

struct Screen {
    std::unique_ptr<Sdl::SdlLibrary> library;
    std::unique_ptr<Sdl::SdlWindow> window;
    std::unique_ptr<Sdl::SdlRenderer> renderer;

    Screen() {
        Log::SetConsoleEnabled(false);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        library = std::make_unique<Sdl::SdlLibrary>(true);
        window = Sdl::SdlWindow::Open({"bench", 720, 1280, true});
        renderer = std::make_unique<Sdl::SdlRenderer>(window->Renderer());
    }
    template <typename Draw>
    void Frame(Draw&& draw) {
        renderer->BeginFrame(window->BeginFrame(false));
        draw(*renderer);
        renderer->EndFrame();
        window->Present();
    }
};

// A 7 x 5 board of pictures with a number on each, bars and labels around it.
void BoardLike(IRenderer& r, int frame) {
    r.FillRect({0, 0, CanvasWidth, CanvasHeight}, Color{30, 30, 50, 255});
    r.DrawImage(FrameClockView::BackdropAsset, {0, 0, CanvasWidth, 640}, Color{});
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 7; ++col) {
            const Rect cell{20 + 97.0f * static_cast<float>(col), 700 + 97.0f * static_cast<float>(row), 92, 92};
            r.FillRoundRect(cell, 12, Color{60, 60, 90, 255});
            r.DrawImage("Art/Icons/Korvane", cell, Color{});
            r.DrawText(std::to_string((row * 7 + col) % 9 + 1), cell, 28, Color{}, TextAlign::Right, true);
        }
    r.FillRoundRect({20, 620, 680, 40}, 20, Color{200, 60, 60, 255});
    r.DrawText("체력 HP " + std::to_string(1000 - frame % 1000), {20, 620, 680, 40}, 28, Color{}, TextAlign::Center, true);
}

void BM_FrameClock(benchmark::State& state) {
    Screen screen;
    FrameClockView clock;
    for (auto _ : state) {
        ++Time::frameCount;
        screen.Frame([&](IRenderer& r) { clock.Draw(r); });
    }
}
BENCHMARK(BM_FrameClock)->Unit(benchmark::kMillisecond);

void BM_BoardLikeScreen(benchmark::State& state) {
    Screen screen;
    int frame = 0;
    for (auto _ : state) screen.Frame([&](IRenderer& r) { BoardLike(r, ++frame); });
}
BENCHMARK(BM_BoardLikeScreen)->Unit(benchmark::kMillisecond);

// A text never drawn before: font rasterisation and a new texture.
void BM_NewTextLine(benchmark::State& state) {
    Screen screen;
    int n = 0;
    for (auto _ : state)
        screen.Frame([&](IRenderer& r) {
            r.DrawText("새 글 New text " + std::to_string(++n), {0, 0, 720, 80}, 40, Color{}, TextAlign::Center, false);
        });
}
BENCHMARK(BM_NewTextLine)->Unit(benchmark::kMicrosecond);

// The same with letters from the fallback fonts (accented Latin, a colour emoji): runs by font,
// put together on one baseline, the emoji scaled and kept on its own texture.
void BM_NewTextLineWithFallbacks(benchmark::State& state) {
    Screen screen;
    int n = 0;
    for (auto _ : state)
        screen.Frame([&](IRenderer& r) {
            r.DrawText("용사 Åsa 🐉 " + std::to_string(++n), {0, 0, 720, 80}, 40, Color{}, TextAlign::Center, false);
        });
}
BENCHMARK(BM_NewTextLineWithFallbacks)->Unit(benchmark::kMicrosecond);

// An SVG at a size not drawn before: rasterisation by SDL2_image.
void BM_SvgAtNewSize(benchmark::State& state) {
    Screen screen;
    int n = 0;
    for (auto _ : state) {
        const float side = 64.0f + static_cast<float>(++n % 400);
        screen.Frame([&](IRenderer& r) { r.DrawImage("Art/Icons/Korvane", {0, 0, side, side}, Color{}); });
    }
}
BENCHMARK(BM_SvgAtNewSize)->Unit(benchmark::kMicrosecond);

// Measuring a line, as text wrapping does for every word it tries.
void BM_MeasureText(benchmark::State& state) {
    Screen screen;
    screen.renderer->BeginFrame(screen.window->BeginFrame(false));
    const std::string line = "진행 중인 모험이 있습니다. An expedition is in progress.";
    for (auto _ : state) benchmark::DoNotOptimize(screen.renderer->MeasureText(line, 32, false));
    screen.renderer->EndFrame();
}
BENCHMARK(BM_MeasureText)->Unit(benchmark::kMicrosecond);

} // namespace
