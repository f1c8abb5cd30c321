// The events that never occur at one spot.
#pragma once
#include <vector>

#include "data/EventRoomType.h"
#include "engine/FieldList.h"

namespace Korvane {

// Entries are looked up by spotId, and the first match wins, so a second entry for the same spot
// is not reached.
struct BattleEventBlackList {
    int spotId = 0;
    // An empty list bars nothing, just as a spot without an entry does.
    std::vector<EventRoomType> blackList;

    static const Engine::FieldList<BattleEventBlackList>& Fields() {
        static const auto list = Engine::FieldList<BattleEventBlackList>()
                                     .Add("spotId", &BattleEventBlackList::spotId)
                                     .Add("blackList", &BattleEventBlackList::blackList);
        return list;
    }
};

} // namespace Korvane
