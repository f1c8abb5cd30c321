// One group of a reward: its chance to drop and the items it chooses between.
#pragma once
#include <vector>

#include "data/RewardInfo.h"

namespace Korvane {

struct RewardList {
    float dropRatio = 0;
    std::vector<RewardInfo> rewards;
};

} // namespace Korvane
