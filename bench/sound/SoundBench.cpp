// What the sound work costs: learning the catalogue at start-up (every run pays it), and rendering
// an effect the first time a device plays it (the window pays it once per effect, on that frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/AudioClipLibrary.h"
#include "engine/Log.h"
#include "engine/SoundSynth.h"

namespace {

void BM_LoadCatalogue(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        Engine::AudioClipLibrary library;
        library.LoadCatalogue();
        benchmark::DoNotOptimize(library.Names().size());
    }
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMillisecond);

// Every effect rendered once: the sum of every first-play cost; the counters give the slowest.
void BM_RenderEveryEffect(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::AudioClipLibrary library;
    library.LoadCatalogue();
    std::vector<Engine::SynthRecipe> recipes;
    for (const auto& name : library.Names())
        if (const auto* r = library.Recipe(name)) recipes.push_back(*r);
    double slowest = 0.0;
    for (auto _ : state)
        for (const auto& r : recipes) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Engine::SoundSynth::Render(r).samples.data());
            slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    state.counters["effects"] = static_cast<double>(recipes.size());
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_RenderEveryEffect)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
