// One finished expedition as the run history keeps it: its seed and spot, how it ended and why,
// the rooms passed, its length in game seconds, the damage dealt and taken, the party's HP at the
// end and the loot it brought back, and the key of its replay in the store (empty once pruned).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/EnumNames.h"
#include "engine/FieldList.h"

namespace Korvane::Save {

enum class RunResult : int { Cleared = 0, Failed = 1, GaveUp = 2 };

// Why the expedition ended: the spot cleared, the party fell (to `causeNpcId`, -1: no enemy, as
// in a chest room), the player left from the map or from a room, or the spot's data was broken.
enum class RunEndCause : int { SpotCleared = 0, Defeated = 1, LeftOnMap = 2, LeftInRoom = 3, BrokenData = 4 };

struct RunLoot {
    int id = 0;
    int count = 0;
    bool operator==(const RunLoot&) const = default;
    static const Engine::FieldList<RunLoot>& Fields() {
        static const auto list = Engine::FieldList<RunLoot>().Add("id", &RunLoot::id).Add("count", &RunLoot::count);
        return list;
    }
};

struct RunRecord {
    std::uint64_t seed = 0;
    int spotID = 0;
    RunResult result = RunResult::GaveUp;
    RunEndCause endCause = RunEndCause::LeftOnMap;
    int causeNpcId = -1;
    int roomsPassed = 0;
    float durationSeconds = 0.0f;
    float damageDealt = 0.0f;
    float damageTaken = 0.0f;
    float hpLeft = 0.0f;
    std::vector<RunLoot> loot; // ascending id
    bool resumed = false;      // it went on from a resume record: its figures count from there
    std::int64_t endedAt = 0;  // file time of the end; 0 in a replay's own record
    std::string replayKey;

    int LootTotal() const;
    // The fields a replay must reach again to be the same run (not the time it ended, nor the key).
    bool SameEnd(const RunRecord& other) const;
    // The differences from `other` as "field: this vs other" lines, for the replay's report.
    std::string Differences(const RunRecord& other) const;
    // Empty when every field is in range; otherwise what is not.
    std::string Problem() const;

    static const Engine::FieldList<RunRecord>& Fields();
};

} // namespace Korvane::Save

KORVANE_ENUM_NAMES(Korvane::Save::RunResult, {"Cleared", Korvane::Save::RunResult::Cleared},
                   {"Failed", Korvane::Save::RunResult::Failed}, {"GaveUp", Korvane::Save::RunResult::GaveUp})
KORVANE_ENUM_NAMES(Korvane::Save::RunEndCause, {"SpotCleared", Korvane::Save::RunEndCause::SpotCleared},
                   {"Defeated", Korvane::Save::RunEndCause::Defeated}, {"LeftOnMap", Korvane::Save::RunEndCause::LeftOnMap},
                   {"LeftInRoom", Korvane::Save::RunEndCause::LeftInRoom},
                   {"BrokenData", Korvane::Save::RunEndCause::BrokenData})
