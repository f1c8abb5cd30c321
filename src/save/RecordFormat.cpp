/*
 * Puts a format version into a record's JSON and, on reading, takes it out again and runs the
 * migrations that lead to the current version. A record without a version counts as version 0.
 */
#include "save/RecordFormat.h"

namespace Korvane::Save {

Engine::Json RecordFormat::Stamp(const Engine::Json& record, int version) {
    Engine::Json out = Engine::Json::object();
    out[VersionKey] = version;
    for (auto it = record.begin(); it != record.end(); ++it) out[it.key()] = it.value();
    return out;
}

// Moves the values instead of copying them, so the caller must not rely on the record's contents
// afterwards.
Engine::Json RecordFormat::Stamp(Engine::Json&& record, int version) {
    Engine::Json out = Engine::Json::object();
    out[VersionKey] = version;
    for (auto it = record.begin(); it != record.end(); ++it) out[it.key()] = std::move(it.value());
    return out;
}

bool RecordFormat::Upgrade(Engine::Json& record, int current, const std::vector<RecordMigration>& migrations,
                           std::string& error) {
    if (!record.is_object()) return true; // the field reader reports it
    std::int64_t version = 0;
    if (auto it = record.find(VersionKey); it != record.end()) {
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0) {
            error = std::string(VersionKey) + ": expected a whole number of zero or more";
            return false;
        }
        version = it->get<std::int64_t>();
        // Removed before the migrations run, so they see just the record's own fields.
        record.erase(it);
    }
    if (version > current) {
        error = "written in format version " + std::to_string(version) + ", newer than this game's " +
                std::to_string(current);
        return false;
    }
    // Step v leads from version v to v + 1: from 1 to 3, steps 1 and 2 run. A failure can leave
    // the record partly migrated and without its version.
    for (auto v = static_cast<size_t>(version); v < static_cast<size_t>(current); ++v) {
        std::string stepError;
        if (v >= migrations.size() || !migrations[v](record, stepError)) {
            error = "cannot bring format version " + std::to_string(v) + " up to date" +
                    (stepError.empty() ? "" : ": " + stepError);
            return false;
        }
    }
    return true;
}

// Fills the slot of a version that needs no rewriting, since Upgrade fails on an absent step.
bool RecordFormat::Unchanged(Engine::Json&, std::string&) { return true; }

} // namespace Korvane::Save
