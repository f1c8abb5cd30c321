// Whole frames of the board as the game runs it (the sandbox scene: host, puzzle window, board,
// combo labels, pools): an idle frame, and steady auto play with its speed over real time and its
// heap allocations per frame after warm-up.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BoardSandbox.h"
#include "engine/GameLoop.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "framework/PoolManager.h"
#include "framework/StaticInstance.h"
#include "framework/TimerManager.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"

namespace {

struct SandboxScene {
    explicit SandboxScene(bool autoplay) {
        Engine::Log::SetConsoleEnabled(false);
        Engine::GameLoop::Instance().Reset();
        Nuvio::PoolManager::CreateInstance();
        Nuvio::TimerManager::CreateInstance();
        Engine::Random::SeedStreams(1);
        sandbox = BoardSandbox::BuildScene(autoplay);
    }
    ~SandboxScene() {
        Nuvio::StaticInstanceRegistry::DestroyAll();
        Engine::GameLoop::Instance().Reset();
        Korvane::PuzzleBlock::MaxPower = -1;
    }
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) Engine::GameLoop::Instance().Step(Engine::Time::fixedStep);
    }
    BoardSandbox* sandbox = nullptr;
};

// A full board with nothing moving: what a frame costs while the player thinks.
void BM_IdleBoardFrame(benchmark::State& state) {
    SandboxScene scene(false);
    SandboxScene::Step(600); // settled, hint shown and gone quiet
    for (auto _ : state) Engine::GameLoop::Instance().Step(Engine::Time::fixedStep);
}
BENCHMARK(BM_IdleBoardFrame);

// Auto mode playing: swaps, removals, falls, cascades and combos, frame after frame.
void BM_AutoplayFrames(benchmark::State& state) {
    SandboxScene scene(true);
    SandboxScene::Step(36000); // ten minutes of play: pools grown, every kind of move seen
    const std::uint64_t before = AllocationCounter::Count();
    std::int64_t frames = 0;
    for (auto _ : state) {
        Engine::GameLoop::Instance().Step(Engine::Time::fixedStep);
        ++frames;
    }
    const double allocations = static_cast<double>(AllocationCounter::Count() - before);
    // Counted over the 36,000 frames after the warm-up: steady play should make none.
    state.counters["allocs"] = allocations;
    state.counters["allocs/frame"] = allocations / static_cast<double>(frames);
    // Game seconds per wall second: how much faster than real time the board plays.
    state.counters["x realtime"] =
        benchmark::Counter(static_cast<double>(frames) * Engine::Time::fixedStep, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayFrames)->Iterations(36000);

} // namespace

BENCHMARK_MAIN();
