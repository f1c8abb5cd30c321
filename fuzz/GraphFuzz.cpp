/*
 * Parses each input as a stage graph and, when that yields one, checks it against a room table;
 * refused text simply ends the run. The seeds are the JSON files below the Area folder.
 */
#include "GraphFuzz.h"

#include <filesystem>

#include "data/DataManager.h"
#include "data/SpotRoomData.h"
#include "engine/AtomicFile.h"
#include "engine/Assets.h"
#include "engine/TextFormat.h"
#include "expedition/StageGraphChecker.h"
#include "expedition/StageGraphLoader.h"

namespace Korvane::Fuzz {

void GraphFuzz::Run(std::string_view input) {
    // Loaded on the first run and kept; if the table does not load, graphs are checked against an
    // empty list.
    static const std::vector<SpotRoom> rooms = [] {
        auto table = DataManager::Load<SpotRoomData>(Engine::TextFormat::Of(DataManager::spotRoomPath, 1));
        return table ? table->datas : std::vector<SpotRoom>{};
    }();
    const auto result = StageGraphLoader::Parse(input, "fuzz.json");
    if (result.graph) StageGraphChecker::Check(*result.graph, rooms, "Data/Spot_1");
}

std::vector<std::pair<std::string, std::string>> GraphFuzz::Seeds() {
    std::vector<std::pair<std::string, std::string>> seeds;
    std::error_code ec;
    const auto areas = Engine::Assets::Root() / "Area";
    // With ec, a missing folder gives no seeds rather than an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(areas, ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".json") continue;
        if (auto text = Engine::AtomicFile::Read(entry.path())) seeds.emplace_back(entry.path().filename().string(), *text);
    }
    return seeds;
}

} // namespace Korvane::Fuzz
