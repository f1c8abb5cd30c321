#include "WindowRunner.h"

#include "engine/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "data/SoundNames.h"
#include "engine/AudioClipLibrary.h"
#include "engine/FrameClockView.h"
#include "engine/GameLoop.h"
#include "engine/Log.h"
#include "engine/RenderPass.h"
#include "engine/SilentAudioOutput.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/Widget.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "save/OptionSettings.h"

namespace {

constexpr double FrameBudget = 1.0 / 60.0; // frame pacing when the renderer has no vsync
constexpr int ClockMusicVoice = 1 << 20; // clear of the voices the game's audio sources number from 0

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

double ElapsedSeconds(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace

int WindowRunner::Run(const WindowRunOptions& options) {
    using namespace Engine;
    const bool screenshot = options.screenshot.has_value();
    // A screenshot needs no screen: draw offscreen when there is none.
    if (screenshot && !HasDisplay() && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The software renderer gives the same pixels on every run, so screenshots can be compared.
    const int noWindow = screenshot ? 1 : NoWindow;
    Sdl::SdlLibrary sdl(screenshot);
    if (!sdl.Ok()) return noWindow;
    // A screenshot is the bare canvas at a fixed size: the player's window place is neither used
    // nor changed by one.
    Sdl::WindowOptions windowOptions;
    if (!screenshot) windowOptions.placement = Korvane::Save::OptionSettings::LoadWindowPlacement();
    auto window = Sdl::SdlWindow::Open(windowOptions);
    if (!window) return noWindow;
    window->SetIcon("Art/Icons/Korvane");
    Sdl::SdlRenderer renderer(window->Renderer());
    Sdl::SdlInput input(*window);

    // Screenshots are silent: they are pictures, often taken where no sound device exists.
    auto audio = screenshot ? nullptr : Sdl::SdlAudio::Open();
    SilentAudioOutput silent;
    AudioDevice::SetOutput(audio ? static_cast<IAudioOutput*>(audio.get()) : &silent);
    AudioClipLibrary::Instance().LoadCatalogue();

    FrameClockView* clock = nullptr;
    if (options.buildScene) {
        options.buildScene();
    } else {
        clock = World::Instance().Create<FrameClockView>();
        if (auto music = AudioClipLibrary::Instance().Find(Korvane::SoundNames::VillageBGM))
            AudioDevice::Output()->Play(ClockMusicVoice, music, 0.5f, true);
    }
    auto& loop = GameLoop::Instance();

    const std::int64_t lastFrame = options.frames.value_or(screenshot ? 1 : -1);
    int exitCode = 0;
    bool captured = false;
    Uint64 previous = SDL_GetPerformanceCounter();
    // The game runs at the fixed step here too, as many steps as the real time since the last
    // picture holds (capped), so a run in the window and a headless run of the same inputs play
    // the same: a recorded expedition replays to the same end. A screenshot takes one step a frame.
    double unstepped = 0.0;
    for (std::int64_t frame = 1; lastFrame < 0 || frame <= lastFrame; ++frame) {
        const Widget* field = UIEventSystem::Instance().Focused();
        const Rect fieldRect = field ? field->ScreenRect() : Rect{};
        input.SetTextInputActive(field != nullptr, field ? &fieldRect : nullptr);
        input.Poll();
        if (input.QuitRequested() || (options.stop ? options.stop() : Engine::Application::QuitRequested())) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        unstepped += std::min(ElapsedSeconds(previous, now), static_cast<double>(Time::maxDeltaTime));
        previous = now;
        int steps = screenshot ? 1 : static_cast<int>(unstepped / Time::fixedStep);
        if (!screenshot) unstepped -= steps * static_cast<double>(Time::fixedStep);
        const bool capture = screenshot && frame == lastFrame;
        renderer.BeginFrame(window->BeginFrame(capture), capture);
        for (int i = 0; i < steps; ++i) loop.Step(Time::fixedStep);
        RenderPass::DrawWorld(renderer);
        AudioDevice::Output()->Update();
        renderer.EndFrame();
        if (capture) {
            captured = true;
            if (window->SaveFrame(*options.screenshot))
                Log::Info(TextFormat::Of("Screenshot of frame {0} written to {1}", frame, *options.screenshot));
            else
                exitCode = 1;
        }
        window->Present();
        if (!screenshot) {
            const double spent = ElapsedSeconds(now, SDL_GetPerformanceCounter());
            if (spent < FrameBudget) SDL_Delay(static_cast<Uint32>((FrameBudget - spent) * 1000.0));
        }
    }

    if (screenshot && !captured) {
        Log::Error(TextFormat::Of("No screenshot: the run ended before frame {0}", lastFrame));
        exitCode = 1;
    }
    if (!screenshot) Korvane::Save::OptionSettings::SaveWindowPlacement(window->Placement());
    loop.render = nullptr;
    if (clock) SceneObject::DestroyImmediate(clock);
    AudioDevice::Output()->Stop(ClockMusicVoice);
    AudioDevice::SetOutput(nullptr);
    return exitCode;
}
