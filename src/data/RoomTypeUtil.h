// Predicates over room kinds: combat, resource-collect and event-like rooms.
#pragma once
#include "data/RoomType.h"

namespace Korvane {

class RoomTypeUtil {
public:
    static constexpr bool IsCombatRoom(RoomType t) {
        return t == RoomType::Battle || t == RoomType::Boss || t == RoomType::Elite;
    }
    static constexpr bool IsResourceCollectRoom(RoomType t) {
        return t == RoomType::Chest || t == RoomType::Ore || t == RoomType::Food;
    }
    // Every value that is neither, including values outside the enum.
    static constexpr bool IsEventRoom(RoomType t) { return !IsCombatRoom(t) && !IsResourceCollectRoom(t); }
};

} // namespace Korvane
