// Table loading as start-up and play do it, and the CSV reader against the literal reading of the
// dialect through its two regular expressions, timed side by side in one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "RegexCsvReference.h"
#include "data/BalanceData.h"
#include "data/ContentChecker.h"
#include "data/CsvReader.h"
#include "data/DataManager.h"
#include "data/DataRegistry.h"
#include "data/NpcDataParser.h"
#include "data/NpcListData.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "framework/StaticInstance.h"

using namespace Korvane;

namespace {

// The shipped content when there is some, else the test fixture.
void UseContent() {
    static const bool once = [] {
        Engine::Log::SetConsoleEnabled(false);
        const auto shipped = Engine::Assets::Root() / "Data" / "SpotList.csv";
        if (!std::filesystem::exists(shipped)) Engine::Assets::SetRoot(KORVANE_DATA_FIXTURES "/content");
        std::fprintf(stderr, "content: %s\n", Engine::Assets::Root().string().c_str());
        return true;
    }();
    (void)once;
}

// An enemy table of `rows` lines in the shipped style: quoted arrays, Hangul keys, CR LF breaks.
std::string EnemyTable(int rows) {
    std::string csv =
        "id,npcType,hp,shield,attack,attackSpeed,knockBackLimit,defence,prefabId,sizeMin,sizeMax,sizeDefault,sizeUI,"
        "habitats,name,desc\r\n";
    for (int i = 0; i < rows; ++i) {
        csv += std::to_string(100 + i) + ",Beast," + std::to_string(30 + i % 70) + ".5,10,7.25,0,0,1," +
               std::to_string(i % 9) + ",0.8,1.2,2.8,1,\"[1,2," + std::to_string(i % 5 + 1) + "]\",Npc/" +
               std::to_string(100 + i) + "/Name,\"Npc/" + std::to_string(100 + i) + "/Desc, 설명\"\r\n";
    }
    return csv;
}

void BM_DataManagerStartUp(benchmark::State& state) {
    UseContent();
    for (auto _ : state) {
        DataManager* manager = DataManager::CreateInstance();
        benchmark::DoNotOptimize(manager->GetBalanceData());
        benchmark::DoNotOptimize(manager->GetSpotListData());
        benchmark::DoNotOptimize(manager->ItemTable());
        Nuvio::StaticInstanceRegistry::DestroyAll();
    }
}
BENCHMARK(BM_DataManagerStartUp)->Unit(benchmark::kMicrosecond);

// Every table of the registry, each loaded once as its first use in play would load it.
void BM_LoadEveryTable(benchmark::State& state) {
    UseContent();
    const auto entries = DataRegistry::Entries(DataRegistry::SpotIds());
    size_t loaded = 0;
    for (auto _ : state) {
        loaded = 0;
        for (const auto& entry : entries) loaded += entry.load() != nullptr;
    }
    state.counters["tables"] = static_cast<double>(loaded);
}
BENCHMARK(BM_LoadEveryTable)->Unit(benchmark::kMillisecond);

// The whole check: every table, the references between them, the text tables and the graphs.
void BM_LoadEveryTableAndCheck(benchmark::State& state) {
    UseContent();
    size_t problems = 0;
    for (auto _ : state) problems = ContentChecker().Check().size();
    state.counters["problems"] = static_cast<double>(problems);
}
BENCHMARK(BM_LoadEveryTableAndCheck)->Unit(benchmark::kMillisecond);

void BM_CsvReader(benchmark::State& state) {
    const std::string csv = EnemyTable(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Nuvio::CsvReader::Read<NpcDataParser>(csv));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(csv.size()));
}
BENCHMARK(BM_CsvReader)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_RegexReading(benchmark::State& state) {
    const std::string csv = EnemyTable(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(RegexCsvReference::Read<NpcDataParser>(csv));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(csv.size()));
}
BENCHMARK(BM_RegexReading)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Both readings of the same text in the same run; "speedup" is regex time over reader time.
void BM_ReaderSpeedupOverRegex(benchmark::State& state) {
    const std::string csv = EnemyTable(static_cast<int>(state.range(0)));
    if (Nuvio::CsvReader::Read<NpcDataParser>(csv).size() != RegexCsvReference::Read<NpcDataParser>(csv).size()) {
        state.SkipWithError("the two readings disagree");
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration reader{}, regex{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(Nuvio::CsvReader::Read<NpcDataParser>(csv));
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(RegexCsvReference::Read<NpcDataParser>(csv));
        auto t2 = Clock::now();
        reader += t1 - t0;
        regex += t2 - t1;
    }
    state.counters["reader_us"] = std::chrono::duration<double, std::micro>(reader).count() / state.iterations();
    state.counters["regex_us"] = std::chrono::duration<double, std::micro>(regex).count() / state.iterations();
    state.counters["speedup"] = std::chrono::duration<double>(regex) / std::chrono::duration<double>(reader);
}
BENCHMARK(BM_ReaderSpeedupOverRegex)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
