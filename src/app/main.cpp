// Korvane: the window build, or with --headless the same loop without a window.
#include <cstdio>
#include <cstdlib>

#include "CommandLine.h"
#include "BoardSandbox.h"
#include "DataCheck.h"
#include "GameRun.h"
#include "HeadlessRunner.h"
#include "SaveSetup.h"
#include "PopupDemo.h"
#if KORVANE_WINDOW
#include "WindowRunner.h"
#endif
#include "engine/GameLoop.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "framework/PoolManager.h"
#include "framework/TimerManager.h"

namespace {

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

} // namespace

int main(int argc, char** argv) {
    CommandLine cl = CommandLine::Parse(argc, argv);
    if (cl.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (!cl.errors.empty()) {
        for (const auto& e : cl.errors) std::fprintf(stderr, "korvane: %s\n", e.c_str());
        std::fputs(CommandLine::Usage().c_str(), stderr);
        return 2;
    }
    if (cl.checkData) return DataCheck::Run();
    // A given seed replays a run exactly; without one every run draws its own.
    Engine::Random::SetGivenSeed(cl.seed);
    Engine::Random::SeedStreams(cl.seed ? *cl.seed : Engine::Random::ClockSeed());

    Nuvio::PoolManager::CreateInstance();
    Nuvio::TimerManager::CreateInstance();
    // The board sandbox and the popup demo keep no progress: they leave the player's store alone.
    SaveSetup::Result saves = (cl.board || cl.popupDemo) ? SaveSetup::Result{} : SaveSetup::Install(cl);

#if KORVANE_WINDOW
    const bool window = !cl.headless && (HasDisplay() || cl.screenshot);
#else
    const bool window = false;
#endif
    if (!cl.headless && !window) Engine::Log::Info("No display found: running headless");

    int code = 0;
    bool shown = false;
#if KORVANE_WINDOW
    if (window) {
        WindowRunOptions options{cl.frames, cl.screenshot, {}};
        if (cl.board) options.buildScene = [&cl] { BoardSandbox::BuildScene(cl.autoplay); };
        // In the window the player answers the popups.
        if (cl.popupDemo) options.buildScene = [] { PopupDemo::Start(/*autoAnswer=*/false); };
        if (!cl.board && !cl.popupDemo && !cl.frameClock) {
            GameRun::Prepare(saves);
            options.buildScene = [&cl] { GameRun::Start(cl.script); };
        }
        code = WindowRunner::Run(options);
        shown = code != WindowRunner::NoWindow;
        if (!shown) Engine::Log::Info("No window could open: running headless");
    }
#endif
    if (!shown && cl.board) {
        // One summary line on stdout; the board's own log lines stay off the console.
        Engine::Log::SetConsoleEnabled(false);
        std::puts(BoardSandbox::PlayHeadless(cl.frames.value_or(600), cl.autoplay).c_str());
        code = 0;
    } else if (!shown) {
        // Headless the demo answers its popups itself.
        if (cl.popupDemo) {
            PopupDemo::Start(/*autoAnswer=*/true);
        } else {
            GameRun::Prepare(saves);
            GameRun::Start(cl.script);
        }
        HeadlessResult result = HeadlessRunner::Run(cl.frames.value_or(600), Engine::Application::QuitRequested);
        std::puts(HeadlessRunner::Summary(result).c_str());
        code = 0;
    }
    Nuvio::StaticInstanceRegistry::DestroyAll();
    // What is left in the world goes now, while the routines and events it unhooks from still exist.
    Engine::GameLoop::Instance().Reset();
    saves.cloud.reset();
    Engine::Preferences::Save();
    return code;
}
