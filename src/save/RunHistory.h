// A profile's finished expeditions, oldest first, stored as "RunHistory_{0}" beside its play
// data, and the replays of the latest of them as "Replay_{0}_{n}". The list keeps the last
// MaxRuns runs and the replays of the last MaxReplays; older replays are deleted and their runs
// keep no replay key. A stored history that does not read is never overwritten: it is kept
// aside (DamagedSuffix) once, logged, and a new history starts, so later runs are still kept.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "save/RecordFormat.h"
#include "save/RunRecord.h"

namespace Korvane::Save {

class RunHistory {
public:
    static constexpr int FormatVersion = 1;
    static constexpr size_t MaxRuns = 200;
    static constexpr size_t MaxReplays = 20;
    static inline const std::string DamagedSuffix = "_Damaged";

    std::vector<RunRecord> runs;
    int nextReplayNumber = 1;

    struct Totals {
        int runs = 0, clears = 0;
        float bestClearSeconds = -1.0f; // -1: no clear yet
        long long loot = 0;
    };
    Totals Sum() const;

    // The current profile's key, or none without a current profile.
    static std::optional<std::string> Key();
    // The stored history ("" or none: an empty one); none with `error` when it does not read.
    static std::optional<RunHistory> Load(std::string* error = nullptr);
    // Adds a run (and its replay text, when there is one) to the current profile's history.
    // False (logged) when it could not be stored.
    static bool Append(RunRecord run, const std::string& replayText);
    // The stored replay text of a run; none (logged) when it is gone.
    static std::optional<std::string> LoadReplay(const std::string& replayKey);

    static const std::vector<RecordMigration>& Migrations();
    static const Engine::FieldList<RunHistory>& Fields();
};

} // namespace Korvane::Save
