// One item a reward group may give: the item, its count range and its weight in the group.
#pragma once
#include "framework/IRandomRatio.h"

namespace Korvane {

struct RewardInfo : Nuvio::IRandomRatio {
    int itemId = 0;
    int minCount = 0;
    int maxCount = 0;
    float groupRatio = 0;

    RewardInfo() = default;
    RewardInfo(int item, int min, int max, float ratio) : itemId(item), minCount(min), maxCount(max), groupRatio(ratio) {}

    float Ratio() const override { return groupRatio; }
};

} // namespace Korvane
