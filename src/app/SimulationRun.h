// One seeded expedition of the balance simulator: a spot played room by room by the board's auto
// mode along the area route the seed walks (AreaWalk), for a profile of the upgrade ladder, summed
// up in one row. Plays in the calling process and leaves its singletons behind, so the simulator
// runs each one in a fresh worker process (SimulationPool).
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Korvane {
class UserPlayData;
}

class SimulationRun {
public:
    struct Row {
        int spot = 0;
        int rung = 0;
        std::uint64_t seed = 0;
        std::string result;     // Clear, Defeat, Timeout, or Error (the spot could not be entered or walked)
        int rooms = 0;          // rooms passed (cleared or skipped)
        double gameSeconds = 0; // game time in the rooms
        float hpLeft = 0, maxHp = 0;
        int deathRoom = 0;      // the room lost in (0 when the party came through)
        std::string deathKind;  // its kind
        int deathEnemy = 0;     // the enemy that stood there (0: none, e.g. a chest's clock)
        std::map<int, int> loot; // item id -> count: what the expedition holds at its end (rooms' rewards, gathering)

        static std::string CsvHeader();
        std::string CsvLine() const;
        // The row of a CsvLine; none when the text is not one.
        static std::optional<Row> FromCsv(const std::string& line);
        bool Cleared() const { return result == "Clear"; }
    };

    // Plays spot `spot` with seed `seed` for `player` (the current play data while it runs).
    // `pace`: seconds between the auto mode's moves (the board's own 0.5 s when 0 or less).
    static Row Play(int spot, int rung, std::uint64_t seed, std::shared_ptr<Korvane::UserPlayData> player,
                    float pace = 0.0f);
};
