// The upgrade ladder of the balance simulator: a fixed set of profiles from a new one to the
// party a player takes into the last spot. Each rung names the seven level tracks and the
// masteries; Build raises a play data record to it with the village's own operations
// (LevelUpTrack::LevelUp, MasteryTree::Learn), paying each row's cost from items granted just
// before it, so a rung is exactly what a player reaching those levels owns in battle.
//
// The rungs follow the pacing the content was designed for (assets/Data/README.md, "Income
// against costs"): the day-1 build, then the levels a career has when it first takes on spot
// 2, 3, 4 and 5, the mastery tree filling up with the pearls the earlier spots pay (38 of the
// tree's 133 at the last rung).
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/BlockTypes.h"
#include "data/MasteryType.h"

namespace Korvane {
class UserPlayData;
}

class BalanceLadder {
public:
    struct Rung {
        std::string name;
        std::map<Korvane::PuzzleBlockType, int> blockLevels; // Attack1 … Grape; a missing type stays 1
        int maxHpLevel = 1;
        int maxShieldLevel = 1;
        // Learned in an order the tree allows; a missing mastery stays 0.
        std::map<Korvane::MasteryType, int> masteries;
    };

    static const std::vector<Rung>& Rungs();

    // Raises `playData` (the current play data of a profile that can save) to `rung`. False, with
    // the first refusal in `error`, when a level or mastery cannot be reached.
    static bool Build(const Rung& rung, Korvane::UserPlayData& playData, std::string& error);
    // A new profile's play data raised to each rung in turn, each its own record; needs a current
    // profile (the saves the level-ups make). Empty, with `error`, when a rung fails.
    static std::vector<std::shared_ptr<Korvane::UserPlayData>> BuildAll(std::string& error);
};
