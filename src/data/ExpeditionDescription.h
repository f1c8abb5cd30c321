// One party line: who says it and what.
#pragma once
#include "data/BlockTypes.h"
#include "data/LocalizedText.h"

namespace Korvane {

struct ExpeditionDescription {
    PuzzleBlockType talker = PuzzleBlockType::Attack1;
    LocalizedText desc;
};

} // namespace Korvane
