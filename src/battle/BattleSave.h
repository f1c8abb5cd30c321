// The resume record of an expedition: its seed and one saved block per cell (index
// column * verticalCount + row).
#pragma once
#include <cstdint>
#include <vector>

#include "puzzle/BlockSave.h"

namespace Korvane {

class BattleSave {
public:
    // The expedition's seed: the rules stream was seeded with it when the expedition began.
    std::uint64_t seed = 0;
    std::vector<BlockSave> blocks;
};

} // namespace Korvane
