// One demanded kind of a Specific cancel objective.
#pragma once
#include "data/BlockTypes.h"

namespace Korvane {

struct SpecificTargetBlock {
    PuzzleBlockType blockType = PuzzleBlockType::Attack1;
    int count = 0;
};

} // namespace Korvane
