// One saved cell of the board, as the resume record keeps it (index column * verticalCount + row).
#pragma once
#include "data/BlockTypes.h"

namespace Korvane {

struct BlockSave {
    int power = 1;
    PuzzleBlockType blockType = PuzzleBlockType::None;
    PuzzleBlockStatus status = PuzzleBlockStatus::Normal;
    int statusTurn = 0;
};

} // namespace Korvane
