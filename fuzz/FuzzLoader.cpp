/*
 * Keeps the table that maps a loader name to the functions that run one input and produce its
 * seeds, plus the setup those runs need. Prepare switches the asset root to a temporary copy, so
 * it has to come before the first run. Broken ends the process when a check fails.
 */
#include "FuzzLoader.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "GraphFuzz.h"
#include "LayoutFuzz.h"
#include "SaveRecordFuzz.h"
#include "TableFuzz.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace Korvane::Fuzz {
namespace {

// Tables are fuzzed by replacing their files: in a copy, so the game's own assets stay whole.
void UsePrivateAssets() {
    std::string folder = (std::filesystem::temp_directory_path() / "korvane-fuzz-XXXXXX").string();
    if (!::mkdtemp(folder.data())) Broken("cannot make a folder for the asset copy", folder);
    std::error_code ec;
    std::filesystem::copy(Engine::Assets::Root(), folder, std::filesystem::copy_options::recursive, ec);
    if (ec) Broken("cannot copy the assets", ec.message());
    Engine::Assets::SetRoot(folder);
    // atexit takes a plain function pointer, so the lambda cannot capture and reads this static
    // instead. The string is built before the handler is registered, so it is still alive when the
    // handler runs.
    static const std::string removeAtExit = folder;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(removeAtExit, ignored);
    });
}

} // namespace

void Broken(std::string_view what, std::string_view detail) {
    // A string_view need not end in a null byte, so the lengths are passed along.
    std::fprintf(stderr, "BROKEN PROMISE: %.*s\n%.*s\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

void FuzzLoader::Prepare() {
    // The static initialiser does the setup on the first call only, so Prepare may be called
    // before every input.
    static const bool prepared = [] {
        Engine::Log::SetConsoleEnabled(std::getenv("KORVANE_FUZZ_LOG") != nullptr);
        UsePrivateAssets();
        return true;
    }();
    (void)prepared;
}

const std::vector<FuzzLoader>& FuzzLoader::All() {
    static const TableFuzz csv(".csv"), stored(".json");
    static const std::vector<FuzzLoader> loaders = {
        {"csv_tables", [](std::string_view in) { csv.Run(in); }, [] { return csv.Seeds(); }},
        {"json_tables", [](std::string_view in) { stored.Run(in); }, [] { return stored.Seeds(); }},
        {"layouts", &LayoutFuzz::Run, &LayoutFuzz::Seeds},
        {"save_records", &SaveRecordFuzz::Run, &SaveRecordFuzz::Seeds},
        {"graphs", &GraphFuzz::Run, &GraphFuzz::Seeds},
        // Enemy files and the resume record join here as their loaders land.
    };
    return loaders;
}

const FuzzLoader* FuzzLoader::Find(std::string_view name) {
    for (const FuzzLoader& loader : All())
        if (loader.name == name) return &loader;
    return nullptr;
}

} // namespace Korvane::Fuzz
