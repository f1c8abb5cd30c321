// Which counts of an expedition's room are already in the play data: the monster book's meeting
// and kill of room `roomNumber` of expedition `expeditionId` (the resume record's id). It is written
// with the play data, in the same save as the counts it marks, so a room played again after a
// restart counts what the save did not hold yet and nothing it did.
#pragma once
#include <cstdint>

#include "engine/FieldList.h"

namespace Korvane {

struct BattleCountMark {
    enum class Count { Meet, Kill };

    std::uint64_t expeditionId = 0;
    int roomNumber = 0;
    bool met = false;
    bool killed = false;

    // True when `count` of that room is not counted yet, and marks it counted. Expedition 0 (a
    // record from before the mark) is always counted.
    bool Claim(std::uint64_t expedition, int room, Count count) {
        if (expedition == 0) return true;
        if (expedition != expeditionId || room != roomNumber) *this = BattleCountMark{expedition, room, false, false};
        bool& done = count == Count::Meet ? met : killed;
        if (done) return false;
        done = true;
        return true;
    }

    static const Engine::FieldList<BattleCountMark>& Fields() {
        static const auto list = Engine::FieldList<BattleCountMark>()
                                     .Add("expeditionId", &BattleCountMark::expeditionId)
                                     .Add("roomNumber", &BattleCountMark::roomNumber)
                                     .Add("met", &BattleCountMark::met)
                                     .Add("killed", &BattleCountMark::killed);
        return list;
    }
};

} // namespace Korvane
