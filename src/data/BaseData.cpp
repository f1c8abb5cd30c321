/*
 * Finds a table's files, reads their text and hands it to the derived class through ParseStored or
 * ParseCsv. The stored part is read before the CSV, and for a table that has both, only the CSV
 * decides whether LoadFrom succeeds.
 */
#include "data/BaseData.h"

#include "data/JsonText.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Korvane {

bool BaseData::LoadFrom(std::string_view path) {
    if (HasStoredPart()) {
        const bool stored = LoadStoredFile(path);
        if (!HasCSV()) return stored;
    }
    return LoadCsvFile(path);
}

bool BaseData::LoadCsvFile(std::string_view path) {
    const std::string file = std::string(path) + ".csv";
    auto text = ReadTableText(path, ".csv");
    if (!text) {
        LogMissing(path, file);
        return false;
    }
    // Must be set before ParseCsv, because an override may use it, as BalanceData does when it
    // passes the name to the reader.
    _source = file;
    ParseCsv(*text);
    return true;
}

bool BaseData::LoadStoredFile(std::string_view path) {
    const std::string file = std::string(path) + ".json";
    auto text = ReadTableText(path, ".json");
    if (!text) {
        // A CSV table's presentation part is optional; a stored table's file is the table.
        if (!HasCSV()) LogMissing(path, file);
        return false;
    }
    // For a table with both files the source stays the CSV, where its rows come from.
    if (!HasCSV()) _source = file;
    nlohmann::ordered_json json;
    if (!JsonText::Parse(*text, file, json)) return false;
    std::string error;
    if (!ParseStored(json, error)) {
        Engine::Log::Error(Engine::TextFormat::Of("{0}: {1}", file, error));
        return false;
    }
    return true;
}

std::optional<std::string> BaseData::ReadTableText(std::string_view path, std::string_view extension) {
    auto resolved = Engine::Assets::Resolve(path, {extension});
    auto text = resolved ? Engine::Assets::ReadFile(*resolved) : std::nullopt;
    // Searching backwards from position 0 can match only at the very start, which makes rfind a
    // prefix test.
    if (text && text->rfind("\xEF\xBB\xBF", 0) == 0) text->erase(0, 3);
    return text;
}

void BaseData::LogMissing(std::string_view path, std::string_view file) {
    Engine::Log::Error(Engine::TextFormat::Of("No data table at data path \"{0}\" (looked for {1})", path,
                                              (Engine::Assets::Root() / std::string(file)).string()));
}

} // namespace Korvane
