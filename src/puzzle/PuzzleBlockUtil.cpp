/*
 * Maps the five base block kinds to their localized names through fixed text keys.
 */
#include "puzzle/PuzzleBlockUtil.h"

#include "engine/ui/Localization.h"

namespace Korvane {

std::string PuzzleBlockUtil::GetBlockName(PuzzleBlockType blockType) {
    switch (blockType) {
    case PuzzleBlockType::Attack1: return Engine::Localization::Get("Item/Block/Attack1");
    case PuzzleBlockType::Attack2: return Engine::Localization::Get("Item/Block/Attack2");
    case PuzzleBlockType::Shield: return Engine::Localization::Get("Item/Block/Shield");
    case PuzzleBlockType::Pickax: return Engine::Localization::Get("Item/Block/Pickax");
    case PuzzleBlockType::Grape: return Engine::Localization::Get("Item/Block/Grape");
    // Stones, items and other kinds end here, so a caller always gets some text to show.
    default: return "-";
    }
}

} // namespace Korvane
