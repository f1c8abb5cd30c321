// The resume record of an expedition, as far as the board reads it: one saved block per cell,
// at index column * verticalCount + row.
#pragma once
#include <vector>

#include "puzzle/BlockSave.h"

namespace Korvane {

class BattleSave {
public:
    std::vector<BlockSave> blocks;
};

} // namespace Korvane
