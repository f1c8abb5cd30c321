/*
 * Turns a block type into the data path of its level table and loads that table. The empty path
 * GetBlockDataPath gives for a type without one makes Load answer nullptr before DataManager is
 * asked, so callers must test the pointer.
 */
#include "data/BlockLevelData.h"

#include "data/DataManager.h"

namespace Korvane {

std::string BlockLevelData::GetBlockDataPath(PuzzleBlockType type) {
    switch (type) {
    case PuzzleBlockType::Attack1: return "Data/BlockLevelData_Boomerang";
    case PuzzleBlockType::Attack2: return "Data/BlockLevelData_Cannon";
    case PuzzleBlockType::Shield: return "Data/BlockLevelData_Shield";
    case PuzzleBlockType::Pickax: return "Data/BlockLevelData_Pickax";
    case PuzzleBlockType::Grape: return "Data/BlockLevelData_Grape";
    default: return {};
    }
}

std::unique_ptr<BlockLevelData> BlockLevelData::Load(PuzzleBlockType type) {
    const std::string path = GetBlockDataPath(type);
    if (path.empty()) return nullptr;
    return DataManager::Load<BlockLevelData>(path);
}

} // namespace Korvane
