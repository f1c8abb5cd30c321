// How long saving and loading take: the JSON of a play data, and a whole progress save
// (play data, profile list, validation of every profile) on each real store.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/FilePreferenceBackend.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SqlitePreferenceBackend.h"
#include "save/GameSave.h"

using namespace Korvane;

namespace {

std::filesystem::path FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

UserPlayData BusyPlayData() {
    UserPlayData d;
    for (int id = 1; id <= 60; ++id) d.IncreaseItem(id * 10, id * 7, true);
    for (int id = 0; id < 40; ++id) d.monsterBook.GetOrCreateRecord(id).kill = static_cast<std::uint32_t>(id);
    for (int t = 0; t <= 20; ++t) d.tutorial.SetCompleted(static_cast<Tutorial::TutorialType>(t));
    return d;
}

void PlayDataToJson(benchmark::State& state) {
    UserPlayData d = BusyPlayData();
    for (auto _ : state) benchmark::DoNotOptimize(GameSave::ToJsonText(d));
}
BENCHMARK(PlayDataToJson);

void PlayDataFromJson(benchmark::State& state) {
    UserPlayData d = BusyPlayData();
    const std::optional<std::string> text = GameSave::ToJsonText(d);
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(GameSave::LoadFromJson<UserPlayData>(text, error));
}
BENCHMARK(PlayDataFromJson);

// One checked play data save on the in-memory store, as a level-up makes: the coin count (one
// field of many) changed since the last save, so only its text is read back.
void PlayDataSaveOneFieldChanged(benchmark::State& state) {
    Engine::Preferences::SetBackend(nullptr);
    UserPlayData d = BusyPlayData();
    for (auto _ : state) {
        d.IncreaseItem(1, 1, true);
        if (!GameSave::SaveToJson("GamePlay_bench", d)) state.SkipWithError("the record was not written");
    }
    Engine::Preferences::SetBackend(nullptr);
}
BENCHMARK(PlayDataSaveOneFieldChanged);

// One SaveCurrentUserPlayData with three profiles; arg 0 = device database, 1 = GameSave folder.
void SaveProgress(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    const auto folder = FreshFolder();
    if (state.range(0) == 0) Engine::Preferences::SetBackend(std::make_unique<Engine::SqlitePreferenceBackend>(folder));
    else Engine::Preferences::SetBackend(std::make_unique<Engine::FilePreferenceBackend>(folder));
    GameSave::Reset();
    for (const char* name : {"A", "B", "C"}) GameSave::CreateNewProfile(name);
    GameSave::ChooseProfile("A");
    GameSave::LoadCurrentUserPlayData();
    for (auto _ : state) {
        GameSave::CurrentPlayData->IncreaseItem(1, 1, true);
        GameSave::SaveCurrentUserPlayData();
    }
    GameSave::Reset();
    Engine::Preferences::SetBackend(nullptr);
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveProgress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
