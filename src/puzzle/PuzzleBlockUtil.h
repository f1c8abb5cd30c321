// Block helpers for other screens: the localized name of a block kind.
#pragma once
#include <string>

#include "data/BlockTypes.h"

namespace Korvane {

class PuzzleBlockUtil {
public:
    // The localized name of a base kind ("Item/Block/<kind>"); "-" for any other kind.
    static std::string GetBlockName(PuzzleBlockType blockType);
};

} // namespace Korvane
