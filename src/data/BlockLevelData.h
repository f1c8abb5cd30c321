// The level table of one block type ("Data/BlockLevelData_<kind>").
#pragma once
#include <memory>
#include <string>

#include "data/BlockLevel.h"
#include "data/BlockTypes.h"
#include "data/LevelTable.h"

namespace Korvane {

class BlockLevelData : public LevelTable<BlockLevel> {
public:
    // The data path of a party block type's table; empty for any other type.
    static std::string GetBlockDataPath(PuzzleBlockType type);
    // Loads the table of a block type; nullptr when it has no table.
    static std::unique_ptr<BlockLevelData> Load(PuzzleBlockType type);
};

} // namespace Korvane
