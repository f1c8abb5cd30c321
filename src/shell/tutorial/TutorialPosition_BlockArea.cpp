/*
 * Finds the screen point of one block on the battle board. CalcPosition first makes sure a battle
 * is being played and a board exists, then has NearestCell fit the wanted cell to the board's
 * present size and reads the block there.
 */
#include "shell/tutorial/TutorialPosition_BlockArea.h"

#include <algorithm>

#include "battle/BattleController.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzleUI.h"

namespace Korvane::Tutorial {

std::optional<std::pair<int, int>> TutorialPosition_BlockArea::NearestCell(int column, int row, int columns, int rows) {
    // Must come before the clamps: with no columns the upper bound would be -1, below the lower
    // bound 0, which std::clamp does not allow.
    if (columns <= 0 || rows <= 0) return std::nullopt;
    return std::pair{std::clamp(column, 0, columns - 1), std::clamp(row, 0, rows - 1)};
}

std::optional<Engine::Vector2> TutorialPosition_BlockArea::CalcPosition() const {
    if (!BattleController::Instance || !BattleController::Instance->NowPlaying()) return std::nullopt;
    const PuzzleUI* ui = PuzzleUI::Current();
    const PuzzleBoard* board = ui ? ui->Board() : nullptr;
    if (!board) return std::nullopt;
    // With the default cell on a 7 x 5 board, column 3 is kept and row 6 becomes 4. That cell may
    // still hold no block, hence the null check that follows.
    const auto cell = NearestCell(column, row, board->horizonCount, board->verticalCount);
    const PuzzleBlock* block = cell ? board->GetBlock(cell->first, cell->second) : nullptr;
    if (!block) return std::nullopt;
    return block->WorldPosition();
}

} // namespace Korvane::Tutorial
