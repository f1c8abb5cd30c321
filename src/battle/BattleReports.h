// What the battle reports to the achievements, which live above it. The shell installs these
// once the game services signed in; empty, nothing is reported. A board that does not report
// (a demonstration board of a help page) must not call them.
#pragma once
#include <functional>

#include "data/BlockTypes.h"
#include "data/NpcType.h"

namespace Korvane {

class BattleReports {
public:
    // Every combo count of the battle board.
    static inline std::function<void(int combo)> combo;
    // A block's power changed to a value above 1.
    static inline std::function<void(int power, PuzzleBlockType blockType)> blockPower;
    // An enemy died (after its kill was recorded in the monster book).
    static inline std::function<void(NpcType monsterType)> monsterKilled;
    // The spot-clear screen: the spot and the day count.
    static inline std::function<void(int spotID, unsigned playDate)> spotClear;

    static void Clear() {
        combo = nullptr;
        blockPower = nullptr;
        monsterKilled = nullptr;
        spotClear = nullptr;
    }
};

} // namespace Korvane
