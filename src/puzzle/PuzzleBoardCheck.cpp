/*
 * Walks the grid cell by cell and describes broken rules as text, reading the board without
 * changing it. A helper judges each block by itself; shared blocks and empty cells are found by
 * the walk, which carries its tallies from cell to cell. The grid's size is checked before any
 * cell is looked up.
 */
#include "puzzle/PuzzleBoardCheck.h"

#include <set>

#include "engine/TextFormat.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

namespace {
// Whatever is wrong with one block at cell (h, v); empty when nothing is.
std::string BlockProblem(const PuzzleBlock& block, int h, int v) {
    const int type = static_cast<int>(block.BlockType), status = static_cast<int>(block.BlockStatus);
    // The tests run in order and the first that fails returns, so a block with several faults
    // gives one line until that fault is gone.
    if (block.IndexH != h || block.IndexV != v) return Engine::TextFormat::Of("thinks it is at ({0},{1})", block.IndexH, block.IndexV);
    if (!block.IsSpawned) return "is back in its pool";
    // Relies on the enum's order: a kind numbered outside Attack1 to Stone is reported.
    if (type < static_cast<int>(PuzzleBlockType::Attack1) || type > static_cast<int>(PuzzleBlockType::Stone))
        return Engine::TextFormat::Of("has no kind ({0})", type);
    if (status < static_cast<int>(PuzzleBlockStatus::Normal) || status > static_cast<int>(PuzzleBlockStatus::빈대))
        return Engine::TextFormat::Of("has no status ({0})", status);
    // A MaxPower of zero or less means no upper limit. With a MaxPower of 5, powers 1 to 5 pass,
    // and 0 and 6 are reported.
    if (block.Power < 1 || (PuzzleBlock::MaxPower > 0 && block.Power > PuzzleBlock::MaxPower))
        return Engine::TextFormat::Of("has power {0}", block.Power);
    if (block.BlockStatusTurnCounter < 0 || block.PollutionSpreadTime < 0) return "has a negative counter";
    return {};
}
} // namespace

std::vector<std::string> PuzzleBoardCheck::Problems(const PuzzleBoard& board) {
    std::vector<std::string> problems;
    if (!board.HasGrid()) return problems;
    const auto& grid = board.Grid();
    // A wrong size ends the check with this line alone: 41 cells on a 7x6 board, which needs 42,
    // give "41 cells for 7x6".
    if (grid.size() != static_cast<size_t>(board.horizonCount * board.verticalCount))
        return {Engine::TextFormat::Of("{0} cells for {1}x{2}", grid.size(), board.horizonCount, board.verticalCount)};
    std::set<const PuzzleBlock*> seen;
    bool atRest = true;
    int empty = 0;
    for (int h = 0; h < board.horizonCount; ++h)
        for (int v = 0; v < board.verticalCount; ++v) {
            const PuzzleBlock* block = board.GetBlock(h, v);
            if (!block) {
                ++empty;
                continue;
            }
            // The insert fails when the pointer is already in the set, so the fault names the
            // later cell of the two.
            if (!seen.insert(block).second) problems.push_back(Engine::TextFormat::Of("a block is in two cells, one ({0},{1})", h, v));
            if (block->IsBusy() || block->IsMatching) atRest = false;
            if (const std::string p = BlockProblem(*block, h, v); !p.empty())
                problems.push_back(Engine::TextFormat::Of("the block at ({0},{1}) {2}", h, v, p));
        }
    // A pause (a window over the fight) holds a removal's refill: its cells wait empty.
    atRest = atRest && !board.IsBusy() && !board.Pause() && board.MatchingDatas().empty();
    // Judged only after the walk, since a busy block in the last cell can excuse a hole in the
    // first.
    if (atRest && empty > 0) problems.push_back(Engine::TextFormat::Of("{0} cells empty on a board at rest", empty));
    return problems;
}

} // namespace Korvane
