// Korvane: the window build, or with --headless the same loop without a window.
#include <cstdio>
#include <cstdlib>

#include "CommandLine.h"
#include "HeadlessRunner.h"
#include "SaveSetup.h"
#if KORVANE_WINDOW
#include "WindowRunner.h"
#endif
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
    if (cl.seed) {
        Engine::Random::Rules().Seed(*cl.seed);
        Engine::Random::Cosmetic().Seed(*cl.seed ^ 0x9E3779B97F4A7C15ull);
    }

    Nuvio::PoolManager::CreateInstance();
    Nuvio::TimerManager::CreateInstance();
    SaveSetup::Result saves = SaveSetup::Install(cl);

#if KORVANE_WINDOW
    if (!cl.headless && (HasDisplay() || cl.screenshot)) {
        const int code = WindowRunner::Run({cl.frames, cl.screenshot, {}});
        if (code != WindowRunner::NoWindow) {
            Nuvio::StaticInstanceRegistry::DestroyAll();
            return code;
        }
    }
#endif
    if (!cl.headless) Engine::Log::Info("No window could open: running headless");
    HeadlessResult result = HeadlessRunner::Run(cl.frames.value_or(600));
    std::puts(HeadlessRunner::Summary(result).c_str());
    Nuvio::StaticInstanceRegistry::DestroyAll();
    saves.cloud.reset();
    Engine::Preferences::Save();
    return 0;
}
