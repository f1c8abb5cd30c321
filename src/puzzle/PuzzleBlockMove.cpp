/*
 * Keeps the blocks one settling pass has set falling and tells whether a listed one is still on
 * its way, with further records made for the pool from a source.
 */
#include "puzzle/PuzzleBlockMove.h"

#include <cstdint>

#include "framework/BasePool.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

PuzzleBlockMove::PuzzleBlockMove(PuzzleBoard* board) : Board(board) {
    // A null board or a count of zero or less reserves nothing.
    if (board && board->horizonCount > 0 && board->verticalCount > 0)
        movingBlocks.reserve(static_cast<size_t>(board->horizonCount) * static_cast<size_t>(board->verticalCount));
}

bool PuzzleBlockMove::NowMoving() const {
    for (const PuzzleBlock* block : movingBlocks)
        if (block->IsSpawned && block->IsMoving) return true;
    return false;
}

int PuzzleBlockMove::objectID() {
    // Worked out once, on the first call, and kept.
    static const int id = [] {
        std::uint32_t h = 2166136261u;
        for (unsigned char c : std::string("PuzzleBlockMove")) h = (h ^ c) * 16777619u;
        return static_cast<int>(h);
    }();
    return id;
}

Nuvio::IPoolObject* PuzzleBlockMove::Instanciate(Nuvio::BasePool& pool) {
    auto copy = std::make_unique<PuzzleBlockMove>(Board);
    // Taken before the move empties copy; the pool owns the record from then on.
    PuzzleBlockMove* raw = copy.get();
    pool.AdoptPlain(std::move(copy));
    return raw;
}

} // namespace Korvane
