// A compact picture of the board for move scans, framed by a border of empty cells so scans need no
// bounds checks: per cell the kind a neighbour would join with (-1: empty, busy, claimed, stone,
// item), the block's own kind, and whether it is locked or idle. The deadlock test, the hint and
// auto play scans and the move count read it instead of the blocks themselves. The board keeps it
// current cell by cell (every grid write and every change of a block's kind, status or busy
// flags), so a scan reads a few hundred bytes instead of visiting every block.
//
// On a board of up to 64 cells the move count reads the map as bit masks (PuzzleMoveBits) instead
// of walking the cells, and so do the other scans while the masks are current; a larger board is
// walked. The masks are taken from the cells by the first count after a change, not by every
// write: the setters write a cell tens of times for each scan (every fall, swap, claim and
// removal), and keeping two dozen masks current on each of those writes cost the game more than
// the walks it saved.
#pragma once
#include <cstdint>
#include <vector>

#include "data/BlockTypes.h"
#include "puzzle/PuzzleMoveBits.h"

namespace Korvane {

class PuzzleBlock;
class PuzzleBoard;

class PuzzleKindMap {
public:
    // Takes the board as it stands now, every cell.
    void Read(const PuzzleBoard& board);
    // An empty map of the given size.
    void Resize(int columns, int rows);
    // Cell (h, v) now holds `block` (nullptr: empty), as it stands now. Outside the map: ignored.
    void Write(int h, int v, const PuzzleBlock* block);
    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    // The cells alike (the masks follow from them).
    bool operator==(const PuzzleKindMap& other) const;

    // The same answer as examining a block of `kind` arriving at (h, v) from the side opposite `d`
    // in test mode: a line of three or more, or a square. With no direction only the lines and
    // squares through the block itself count, not the rest of its same-kind area.
    bool WouldMatch(int kind, int h, int v, BlockSwapDirection d) const;

    // The deadlock test's moves: across to the right (or left in the last column), along upwards
    // (or downwards in the top row); a locked neighbour rules out only the move towards it.
    bool HasDeadlockMove() const;
    // The hint's scan: the first swap with the right or upper neighbour that matches, column by column.
    bool FirstSwapMove(int& h, int& v, BlockSwapDirection& direction) const;
    // Every cell's right and upper swap, no early exit: how many match.
    int CountSwapMoves() const;

private:
    using enum PuzzleMoveBits::CellFlags;
    // The scans cell by cell, for boards too big for the bit masks.
    bool WalkHasDeadlockMove() const;
    bool WalkFirstSwapMove(int& h, int& v, BlockSwapDirection& direction) const;
    int WalkCountSwapMoves() const;
    size_t Index(int h, int v) const { return static_cast<size_t>((h + 1) * _stride + v + 1); }
    bool Joins(int kind, int h, int v) const { return _join[Index(h, v)] == kind; }
    int Own(int h, int v) const { return _own[Index(h, v)]; }
    bool Has(int h, int v, std::uint8_t flag) const { return (_flags[Index(h, v)] & flag) != 0; }
    // Both blocks idle, unlocked and of different kinds (the swap a drag may make).
    bool Swapable(int h, int v, int th, int tv) const;
    // The masks of the cells as they stand, taken afresh after any change.
    const PuzzleMoveBits& Bits() const;
    bool MasksCurrent() const { return _bitwise && !_bitsStale; }
    bool SwapMatches(int h, int v, int th, int tv, BlockSwapDirection d) const;

    std::vector<std::int8_t> _join;
    std::vector<std::int8_t> _own;
    std::vector<std::uint8_t> _flags;
    mutable PuzzleMoveBits _bits;
    mutable bool _bitsStale = true; // a cell changed since the masks were taken
    bool _bitwise = false;          // the board fits the bit masks, which the scans then read
    int _stride = 0;
    int _columns = 0;
    int _rows = 0;
};

inline bool PuzzleKindMap::WouldMatch(int kind, int h, int v, BlockSwapDirection d) const {
    if (kind < 0 || kind > 4) return false;
    // Cell offsets: a column is _stride cells, a row one cell; the border stops every walk.
    const std::int8_t t = static_cast<std::int8_t>(kind);
    const std::int8_t* c = _join.data() + Index(h, v);
    const int s = _stride;
    int run = 1;
    if (d != BlockSwapDirection::Right && c[-s] == t) run += c[-2 * s] == t ? 2 : 1;
    if (run < 3 && d != BlockSwapDirection::Left && c[s] == t) run += (run < 2 && c[2 * s] == t) ? 2 : 1;
    if (run >= 3) return true;
    run = 1;
    if (d != BlockSwapDirection::Up && c[-1] == t) run += c[-2] == t ? 2 : 1;
    if (run < 3 && d != BlockSwapDirection::Down && c[1] == t) run += (run < 2 && c[2] == t) ? 2 : 1;
    if (run >= 3) return true;
    switch (d) {
    case BlockSwapDirection::Right:
    case BlockSwapDirection::Left: {
        const int x = d == BlockSwapDirection::Right ? s : -s;
        return c[x] == t && ((c[1] == t && c[x + 1] == t) || (c[-1] == t && c[x - 1] == t));
    }
    case BlockSwapDirection::Up:
    case BlockSwapDirection::Down: {
        const int y = d == BlockSwapDirection::Up ? 1 : -1;
        return c[y] == t && ((c[s] == t && c[s + y] == t) || (c[-s] == t && c[-s + y] == t));
    }
    case BlockSwapDirection::None:
        for (int x : {-s, s})
            for (int y : {1, -1})
                if (c[y] == t && c[x] == t && c[x + y] == t) return true;
        return false;
    }
    return false;
}

} // namespace Korvane
