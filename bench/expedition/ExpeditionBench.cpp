// Building a spot's area map from its stage graph and choosing every room to the end node.
// Target: under 20 µs per spot. Run: ./build/release/bench/expedition/expedition_bench
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "expedition/AreaMap.h"
#include "expedition/StageGraphLoader.h"
#include "save/SpotAreaSave.h"

namespace {

// One expedition over an already read graph: build, then walk to the end.
void WalkSpot(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Assets::SetRoot(KORVANE_ASSETS_DIR);
    const int spot = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Korvane::StageNodeGraph>> graphs;
    for (const auto& file : Korvane::StageGraphLoader::SpotGraphFiles(spot))
        graphs.push_back(Korvane::StageGraphLoader::LoadFile(file).graph);
    Engine::Random random(1);
    int rooms = 0;
    for (auto _ : state) {
        Korvane::SpotAreaSave save;
        std::vector<int> cleared;
        int lastSelected = -1;
        Korvane::AreaMap::Context context;
        context.areaSave = &save;
        context.record.clearedArea = &cleared;
        context.record.lastSelectedArea = &lastSelected;
        context.random = &random;
        Korvane::AreaMap map(context);
        const int index = random.Range(0, static_cast<int>(graphs.size()));
        map.BuildArea(spot, graphs[static_cast<size_t>(index)]->Clone(), index);
        map.SetSpotClear(true, true);
        while (map.HasNextSpot()) {
            const auto choices = map.SelectableSpots();
            map.SpotStart(*choices[static_cast<size_t>(random.Range(0, static_cast<int>(choices.size())))]);
            map.SetSpotClear(true, false);
            ++rooms;
        }
        benchmark::DoNotOptimize(cleared.data());
    }
    state.counters["rooms"] = benchmark::Counter(static_cast<double>(rooms) / static_cast<double>(state.iterations()));
}

BENCHMARK(WalkSpot)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
