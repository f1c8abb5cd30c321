// An SDL window drawn offscreen with the software renderer (the same pixels on every run), and
// helpers to draw one frame into the bare canvas and read it back.
#pragma once
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/Log.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Rgba {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

// Pixel of an RGBA32 surface.
inline Rgba PixelAt(const SDL_Surface* s, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

class SdlFixture : public ::testing::Test {
protected:
    static void UseHeadlessDrivers() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void SetUp() override {
        Engine::Log::SetConsoleEnabled(false);
        UseHeadlessDrivers();
        library = std::make_unique<Engine::Sdl::SdlLibrary>(true);
        ASSERT_TRUE(library->Ok());
        window = Engine::Sdl::SdlWindow::Open({"Korvane test", 720, 1280, true});
        ASSERT_TRUE(window);
        renderer = std::make_unique<Engine::Sdl::SdlRenderer>(window->Renderer());
    }
    void TearDown() override {
        renderer.reset();
        window.reset();
        library.reset();
    }
    // Draws one frame into the canvas texture and reads it back.
    SurfacePtr Draw(const std::function<void(Engine::IRenderer&)>& draw) {
        renderer->BeginFrame(window->BeginFrame(true));
        draw(*renderer);
        renderer->EndFrame();
        SurfacePtr frame(window->ReadFrame());
        window->Present();
        return frame;
    }

    Engine::LogCapture log;
    std::unique_ptr<Engine::Sdl::SdlLibrary> library;
    std::unique_ptr<Engine::Sdl::SdlWindow> window;
    std::unique_ptr<Engine::Sdl::SdlRenderer> renderer;
};
