// The format version every record the store keeps at the top level carries, and the steps that
// bring an older record up to date. The version is read first, so a later change to a record
// (the resume record will grow) never depends on guessing from its field values.
//
// A record type takes part by declaring
//   static constexpr int FormatVersion = N;
//   static const std::vector<Save::RecordMigration>& Migrations(); // [i] takes version i to i+1
// and its stored text then begins with "formatVersion": N. Records written before versions
// existed have none and are version 0.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/FieldList.h"

namespace Korvane::Save {

// Rewrites one record of version i into version i + 1; false, with `error`, when it cannot.
using RecordMigration = std::function<bool(Engine::Json& record, std::string& error)>;

template <typename T>
concept HasRecordFormat = requires {
    { T::FormatVersion } -> std::convertible_to<int>;
    T::Migrations();
};

class RecordFormat {
public:
    static constexpr const char* VersionKey = "formatVersion";

    // The record with its version as the first key.
    static Engine::Json Stamp(const Engine::Json& record, int version);
    // The same, taking the record's values over instead of copying them.
    static Engine::Json Stamp(Engine::Json&& record, int version);
    // Brings `record` to `current` by running the migrations from its own version on, and takes
    // the version key out. False (with `error`) for a version that is not a whole number, one
    // newer than this game knows (never read as defaults: the record is kept as it is), or a
    // failed migration.
    static bool Upgrade(Engine::Json& record, int current, const std::vector<RecordMigration>& migrations,
                        std::string& error);
    // For the first version: the fields stayed as they were, only the version is new.
    static bool Unchanged(Engine::Json& record, std::string& error);
};

} // namespace Korvane::Save
