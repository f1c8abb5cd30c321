// The resume record of an expedition, as far as the board reads it: one saved block per cell,
// at index column * verticalCount + row.
#pragma once
#include <vector>

#include "data/BlockTypes.h"

namespace Korvane {

struct BlockSave {
    int power = 1;
    PuzzleBlockType blockType = PuzzleBlockType::None;
    PuzzleBlockStatus status = PuzzleBlockStatus::Normal;
    int statusTurn = 0;
};

class BattleSave {
public:
    std::vector<BlockSave> blocks;
};

} // namespace Korvane
