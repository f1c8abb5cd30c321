/*
 * Picks a board block that serves an objective and returns its point. GuanacoSystem supplies the
 * kinds wanted for the module, and the board's grid is scanned for the first block that fits. The
 * search runs afresh on each call, so the result moves to another block once the present one is
 * gone.
 */
#include "shell/tutorial/TutorialPosition_TargetBlock.h"

#include "battle/BattleController.h"
#include "battle/GuanacoSystem.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzleUI.h"

namespace Korvane::Tutorial {

std::optional<Engine::Vector2> TutorialPosition_TargetBlock::CalcPosition() const {
    if (!BattleController::Instance || !BattleController::Instance->NowPlaying() || !GuanacoSystem::Instance)
        return std::nullopt;
    const std::vector<PuzzleBlockType> kinds = GuanacoSystem::Instance->GetTargetBlockType(_module);
    const PuzzleUI* ui = PuzzleUI::Current();
    const PuzzleBoard* board = ui ? ui->Board() : nullptr;
    // The empty check has to precede kinds.front() below, which is undefined on an empty vector.
    if (kinds.empty() || !board) return std::nullopt;
    // "Any block" objectives name no kind a block has: then any block of the board will do.
    const bool anyKind = !IsBaseBlockType(kinds.front());
    // Empty cells and blocks not yet spawned are passed over. Even when any kind will do, the
    // block must be of a base type.
    for (const PuzzleBlock* block : board->Grid())
        if (block && block->IsSpawned && (anyKind ? IsBaseBlockType(block->BlockType) : block->BlockType == kinds.front()))
            return block->WorldPosition();
    return std::nullopt;
}

} // namespace Korvane::Tutorial
