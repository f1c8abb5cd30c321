// Korvane: the window build, or with --headless the same loop without a window.
#include <cstdio>
#include <cstdlib>

#include "CommandLine.h"
#include "BoardSandbox.h"
#include "HeadlessRunner.h"
#include "engine/GameLoop.h"
#include "engine/Log.h"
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

    if (!cl.headless && !HasDisplay()) Engine::Log::Info("No display found: running headless");
    if (cl.board) {
        // Headless: one summary line on stdout; the board's own log lines stay off the console.
        Engine::Log::SetConsoleEnabled(false);
        std::puts(BoardSandbox::PlayHeadless(cl.frames.value_or(600), cl.autoplay).c_str());
        Nuvio::StaticInstanceRegistry::DestroyAll();
        Engine::GameLoop::Instance().Reset(); // the scene goes before the scheduler it uses
        return 0;
    }
    HeadlessResult result = HeadlessRunner::Run(cl.frames.value_or(600));
    std::puts(HeadlessRunner::Summary(result).c_str());
    Nuvio::StaticInstanceRegistry::DestroyAll();
    return 0;
}
