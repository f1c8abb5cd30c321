// The reward id of one kind of room.
#pragma once
#include "data/RoomType.h"

namespace Korvane {

struct RoomTypeReward {
    RoomType roomType = RoomType::Battle;
    int rewardId = 0;
};

} // namespace Korvane
