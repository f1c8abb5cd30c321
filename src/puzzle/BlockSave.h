// One saved cell of the board, as the resume record keeps it (index column * verticalCount + row).
// A block's curse status and its counters are kept, so a resumed board comes back as it was.
#pragma once
#include "data/BlockTypes.h"
#include "engine/FieldList.h"

namespace Korvane {

struct BlockSave {
    int power = 1;
    PuzzleBlockType blockType = PuzzleBlockType::None;
    PuzzleBlockStatus status = PuzzleBlockStatus::Normal;
    int statusTurn = 0;
    // Turns until a polluted block spreads; 0 in records written before it was kept.
    int pollutionSpreadTime = 0;

    static const Engine::FieldList<BlockSave>& Fields() {
        static const auto list = Engine::FieldList<BlockSave>()
                                     .Add("power", &BlockSave::power)
                                     .Add("blockType", &BlockSave::blockType)
                                     .Add("status", &BlockSave::status)
                                     .Add("statusTurn", &BlockSave::statusTurn)
                                     .Add("pollutionSpreadTime", &BlockSave::pollutionSpreadTime);
        return list;
    }
};

} // namespace Korvane
