#include "puzzle/PuzzleMoveBits.h"

#include <bit>

namespace Korvane {

bool PuzzleMoveBits::Fits(int columns, int rows) {
    // A shift by a whole word is undefined, so one column of 64 rows walks the cells too.
    return columns > 0 && rows > 0 && rows < 64 && columns <= 64 && columns * rows <= 64;
}

void PuzzleMoveBits::Resize(int columns, int rows) {
    *this = PuzzleMoveBits{};
    if (!Fits(columns, rows)) return;
    _at.rows = rows;
    for (int h = 0; h < columns; ++h)
        for (int v = 0; v < rows; ++v) {
            const Mask bit = Mask{1} << (h * rows + v);
            _at.cells |= bit;
            if (v < rows - 1) _at.belowTop |= bit;
            if (v > 0) _at.aboveBottom |= bit;
        }
}

void PuzzleMoveBits::Clear() {
    _join = {};
    _own = {};
    _byFlags = {};
}

void PuzzleMoveBits::MatchingSwaps(Mask& right, Mask& up) const {
    const Neighbours at = _at;
    Mask rightSwaps = 0, upSwaps = 0;
    for (int k = 0; k < Kinds; ++k) {
        const Mask join = Join(k);
        // Every line and square needs two joining neighbours: a kind with fewer adds nothing.
        if ((join & (join - 1)) == 0) continue;
        // Where the neighbour one and two steps away, and diagonally, joins with this kind.
        const Mask r1 = at.Right(join), l1 = at.Left(join), u1 = at.Above(join), d1 = at.Below(join);
        const Mask r2 = at.Right(r1), l2 = at.Left(l1), u2 = at.Above(u1), d2 = at.Below(d1);
        const Mask ru = at.Right(u1), rd = at.Right(d1), lu = at.Left(u1), ld = at.Left(d1);
        const Mask along = (d1 & (d2 | u1)) | (u1 & u2);
        const Mask across = (l1 & (l2 | r1)) | (r1 & r2);
        // A block of this kind arriving in the cell, moving that way (the cell behind it left out).
        const Mask movedRight = (r1 & (r2 | (u1 & ru) | (d1 & rd))) | along;
        const Mask movedLeft = (l1 & (l2 | (u1 & lu) | (d1 & ld))) | along;
        const Mask movedUp = (u1 & (u2 | (r1 & ru) | (l1 & lu))) | across;
        const Mask movedDown = (d1 & (d2 | (r1 & rd) | (l1 & ld))) | across;
        const Mask own = Own(k);
        rightSwaps |= (own & at.Right(movedRight)) | (at.Right(own) & movedLeft);
        upSwaps |= (own & at.Above(movedUp)) | (at.Above(own) & movedDown);
    }
    right = rightSwaps;
    up = upSwaps;
}

void PuzzleMoveBits::DragSwaps(Mask& right, Mask& up) const {
    MatchingSwaps(right, up);
    const Neighbours at = _at;
    Mask sameRight = 0, sameUp = 0;
    for (int k = 0; k < Kinds; ++k) {
        const Mask own = Own(k);
        sameRight |= own & at.Right(own);
        sameUp |= own & at.Above(own);
    }
    // Two blocks of a kind that is no base kind (stones, items) never match, so only base kinds
    // need ruling out as the same kind.
    const Mask swapable = Swapable();
    right &= swapable & at.Right(swapable) & ~sameRight;
    up &= swapable & at.Above(swapable) & ~sameUp;
}

bool PuzzleMoveBits::HasDeadlockMove() const {
    Mask right = 0, up = 0;
    MatchingSwaps(right, up);
    const Mask open = Open();
    return ((right & _at.Right(open)) | (up & _at.Above(open))) & open;
}

bool PuzzleMoveBits::FirstSwapMove(int& h, int& v, bool& up) const {
    Mask right = 0, upper = 0;
    DragSwaps(right, upper);
    const Mask any = right | upper;
    if (any == 0) return false;
    // The bits run in the scan's own order, column by column from the bottom.
    const int first = std::countr_zero(any);
    h = first / _at.rows;
    v = first % _at.rows;
    up = ((right >> first) & 1) == 0;
    return true;
}

int PuzzleMoveBits::CountSwapMoves() const {
    Mask right = 0, up = 0;
    DragSwaps(right, up);
    return std::popcount(right) + std::popcount(up);
}

} // namespace Korvane
