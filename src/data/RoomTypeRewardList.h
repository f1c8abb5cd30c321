// One spot's reward ids by room kind, in file order.
#pragma once
#include <vector>

#include "data/RoomTypeReward.h"

namespace Korvane {

class RoomTypeRewardList {
public:
    std::vector<RoomTypeReward> rewards;

    // The reward of the first entry of that kind; -1, with an error, when there is none.
    int GetRewardID(RoomType roomType) const;
};

} // namespace Korvane
