// One spot's gathering ratios, by room kind in file order.
#pragma once
#include <vector>

#include "data/ResourceMatchingRatio.h"

namespace Korvane {

class ResourceMatchingRatioList {
public:
    std::vector<ResourceMatchingRatio> list;

    // From the first row of this room kind; 0 with an error when the spot has none.
    float GetRatio(RoomType roomType, PuzzleBlockType blockType) const;
};

} // namespace Korvane
