// One frame of the loop in steady state: live timers and routines waiting on game time.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/GameLoop.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "framework/PoolManager.h"
#include "framework/StaticInstance.h"
#include "framework/TimerManager.h"

namespace {

// Loops for good, so it ends only when its owner stops it. `wakes` is held by reference across
// each suspension and must outlive the routine; `period` is copied into the coroutine frame.
Engine::Routine Waiter(float period, int& wakes) {
    for (;;) {
        co_await Engine::Seconds(period);
        ++wakes;
    }
}

struct Scene {
    Engine::SceneObject owner{"Owner"};
    int ticks = 0;
    int wakes = 0;

    // Timers get 20 periods from 0.01 to 0.96 s, routines 50 periods from 0.02 to 0.51 s. The tick
    // callback holds `this`, so a Scene must stay where it was built.
    Scene(int timers, int routines) {
        Engine::Log::SetConsoleEnabled(false);
        Engine::GameLoop::Instance().Reset();
        Nuvio::PoolManager::CreateInstance();
        Nuvio::TimerManager::CreateInstance();
        for (int i = 0; i < timers; ++i) {
            // Mixed periods: some tick every frame or two, most wait longer.
            const float period = 0.01f + 0.05f * static_cast<float>(i % 20);
            Nuvio::TimerManager::Instance->SpawnTickUpdater(period, [this] { ++ticks; },
                                                             [](float, float) {});
        }
        for (int i = 0; i < routines; ++i)
            owner.StartRoutine(Waiter(0.02f + 0.01f * static_cast<float>(i % 50), wakes));
        // Let the pools and queues reach their steady size.
        for (int i = 0; i < 120; ++i) Engine::GameLoop::Instance().Step(Engine::Time::fixedStep);
    }
    // The callbacks and routines write to `ticks` and `wakes`, so they are ended here in the body,
    // before the members are destroyed.
    ~Scene() {
        owner.StopAllRoutines();
        Nuvio::StaticInstanceRegistry::DestroyAll();
        Engine::GameLoop::Instance().Reset();
    }
};

void BM_Frame(benchmark::State& state) {
    const int timers = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    Scene scene(timers, routines);
    // Read after the constructor, so set-up and warm-up allocations stay out of the count.
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) Engine::GameLoop::Instance().Step(Engine::Time::fixedStep);
    // Taken before `state.counters` is touched, since adding a counter can itself allocate.
    const std::uint64_t allocations = AllocationCounter::Count() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    // Inverted rate: seconds per timer per frame. With 1000 timers, a 50 µs frame shows as 50n.
    // Routine time is included when both kinds run, and zero timers would divide by zero.
    if (timers > 0)
        state.counters["ns_per_timer"] = benchmark::Counter(static_cast<double>(timers) * state.iterations(),
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(scene.ticks + scene.wakes);
}

} // namespace

BENCHMARK(BM_Frame)->Args({1000, 1000})->Args({1000, 0})->Args({0, 1000})->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
