/*
 * Mirrors the blocks into three parallel byte arrays and answers swap questions from those alone.
 * Read sizes the map and copies the whole grid; Write then replaces single cells and marks the bit
 * masks stale, and Bits takes them again on demand. The deadlock test and the hint use the masks
 * only when they are already current, while the count takes them whenever the board fits. The cell
 * walks rest on WouldMatch, which relies on the empty border laid by Resize.
 */
#include "puzzle/PuzzleKindMap.h"

#include <algorithm>

#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

void PuzzleKindMap::Read(const PuzzleBoard& board) {
    Resize(board.horizonCount, board.verticalCount);
    const std::vector<PuzzleBlock*>& grid = board.Grid();
    // A grid smaller than the map leaves every cell empty, as Resize has just made it.
    if (grid.size() < static_cast<size_t>(_columns * _rows)) return;
    // The grid is stored column by column: with four rows, cell (2, 1) is entry 2 * 4 + 1 = 9.
    for (int h = 0; h < _columns; ++h)
        for (int v = 0; v < _rows; ++v) Write(h, v, grid[static_cast<size_t>(h * _rows + v)]);
}

void PuzzleKindMap::Resize(int columns, int rows) {
    _columns = std::max(columns, 0);
    _rows = std::max(rows, 0);
    _stride = _rows + 2;
    // One border cell on every side. Three columns of four rows give a stride of 6 and 5 * 6 = 30
    // cells, with (0, 0) at index 7. The border's -1 equals no kind, so it ends every run.
    const size_t size = static_cast<size_t>((_columns + 2) * _stride);
    _join.assign(size, -1);
    _own.assign(size, -1);
    _flags.assign(size, 0);
    _bitwise = PuzzleMoveBits::Fits(_columns, _rows);
    _bits.Resize(_columns, _rows);
    _bitsStale = true;
}

void PuzzleKindMap::Write(int h, int v, const PuzzleBlock* block) {
    if (h < 0 || v < 0 || h >= _columns || v >= _rows) return;
    const size_t i = Index(h, v);
    _bitsStale = true;
    if (!block) {
        _join[i] = _own[i] = -1;
        _flags[i] = 0;
        return;
    }
    const int kind = static_cast<int>(block->BlockType);
    // The own kind is kept even for a busy block, while the join kind below is -1 unless the block
    // is idle and of a base kind. A busy block can thus be asked about as the mover but never
    // completes another's line.
    _own[i] = static_cast<std::int8_t>(kind);
    // Exactly the neighbours CheckBlockMatch would accept for their own kind.
    const bool idle =
        block->IsSpawned && !block->IsMoving && !block->IsBreaking && !block->IsSwapping && !block->IsMatching;
    _join[i] = idle && IsBaseBlockType(block->BlockType) ? static_cast<std::int8_t>(kind) : std::int8_t{-1};
    std::uint8_t flags = Present;
    if (block->BlockStatus == PuzzleBlockStatus::Lock) flags |= Locked;
    if (idle) flags |= Idle;
    _flags[i] = flags;
}

bool PuzzleKindMap::operator==(const PuzzleKindMap& other) const {
    return _columns == other._columns && _rows == other._rows && _join == other._join && _own == other._own &&
           _flags == other._flags;
}

const PuzzleMoveBits& PuzzleKindMap::Bits() const {
    if (!_bitsStale) return _bits;
    _bits.Clear();
    // Cell (h, v) gets bit h * _rows + v, so with four rows (1, 2) is bit 6. Border cells are
    // skipped and use no bit.
    std::uint64_t bit = 1; // the cell's bit, in the grid's order
    for (int h = 0; h < _columns; ++h) {
        const size_t column = Index(h, 0);
        for (size_t i = column; i < column + static_cast<size_t>(_rows); ++i, bit <<= 1)
            _bits.Set(bit, {_join[i], _own[i], _flags[i]});
    }
    _bitsStale = false;
    return _bits;
}

bool PuzzleKindMap::SwapMatches(int h, int v, int th, int tv, BlockSwapDirection d) const {
    // Nothing is really swapped: each block's kind is tried in the other's cell, and the direction
    // keeps WouldMatch from counting the cell the block came from, which still holds its own kind.
    return WouldMatch(Own(h, v), th, tv, d) || WouldMatch(Own(th, tv), h, v, PuzzleBlock::ReversDirection(d));
}

// The deadlock test and the hint stop at the first move, which on a board in play mostly comes
// within a few cells, and they run once after a turn's many writes: the walk answers them for less
// than taking the masks would. Masks already taken (nothing changed since) answer at once.
bool PuzzleKindMap::HasDeadlockMove() const {
    return MasksCurrent() ? _bits.HasDeadlockMove() : WalkHasDeadlockMove();
}

bool PuzzleKindMap::FirstSwapMove(int& h, int& v, BlockSwapDirection& direction) const {
    if (!MasksCurrent()) return WalkFirstSwapMove(h, v, direction);
    bool up = false;
    if (!_bits.FirstSwapMove(h, v, up)) return false;
    direction = up ? BlockSwapDirection::Up : BlockSwapDirection::Right;
    return true;
}

int PuzzleKindMap::CountSwapMoves() const { return _bitwise ? Bits().CountSwapMoves() : WalkCountSwapMoves(); }

bool PuzzleKindMap::WalkHasDeadlockMove() const {
    for (int h = 0; h < _columns; ++h)
        for (int v = 0; v < _rows; ++v) {
            // Unlike Swapable, this asks neither for idle blocks nor for different kinds.
            if (!Has(h, v, Present) || Has(h, v, Locked)) continue;
            // The last column has no right neighbour. In a map one column wide, h - 1 is the
            // border, whose zero flags rule the move out; the top row below works the same way.
            if (h == _columns - 1) {
                if (Has(h - 1, v, Present) && !Has(h - 1, v, Locked) &&
                    WouldMatch(Own(h, v), h - 1, v, BlockSwapDirection::Left))
                    return true;
            } else if (Has(h + 1, v, Present) && !Has(h + 1, v, Locked) &&
                       SwapMatches(h, v, h + 1, v, BlockSwapDirection::Right)) {
                return true;
            }
            if (v < _rows - 1) {
                if (Has(h, v + 1, Present) && !Has(h, v + 1, Locked) &&
                    SwapMatches(h, v, h, v + 1, BlockSwapDirection::Up))
                    return true;
            } else if (Has(h, v - 1, Present) && !Has(h, v - 1, Locked) &&
                       WouldMatch(Own(h, v), h, v - 1, BlockSwapDirection::Down)) {
                return true;
            }
        }
    return false;
}

bool PuzzleKindMap::Swapable(int h, int v, int th, int tv) const {
    constexpr std::uint8_t ready = Present | Idle;
    // One masked comparison demands Present and Idle set and Locked clear. Equal kinds are refused
    // because exchanging them would change nothing.
    return (_flags[Index(h, v)] & (ready | Locked)) == ready && (_flags[Index(th, tv)] & (ready | Locked)) == ready &&
           Own(h, v) != Own(th, tv);
}

// The outputs are written only when a move is found. In each cell the right swap is tried before
// the upper one.
bool PuzzleKindMap::WalkFirstSwapMove(int& h, int& v, BlockSwapDirection& direction) const {
    for (int x = 0; x < _columns; ++x)
        for (int y = 0; y < _rows; ++y) {
            if (x < _columns - 1 && Swapable(x, y, x + 1, y) && SwapMatches(x, y, x + 1, y, BlockSwapDirection::Right)) {
                h = x, v = y, direction = BlockSwapDirection::Right;
                return true;
            }
            if (y < _rows - 1 && Swapable(x, y, x, y + 1) && SwapMatches(x, y, x, y + 1, BlockSwapDirection::Up)) {
                h = x, v = y, direction = BlockSwapDirection::Up;
                return true;
            }
        }
    return false;
}

// Looking only right and up meets each neighbouring pair once, and a swap that matches for both
// blocks still counts as one move.
int PuzzleKindMap::WalkCountSwapMoves() const {
    int moves = 0;
    for (int x = 0; x < _columns; ++x)
        for (int y = 0; y < _rows; ++y) {
            if (x < _columns - 1 && Swapable(x, y, x + 1, y) && SwapMatches(x, y, x + 1, y, BlockSwapDirection::Right))
                ++moves;
            if (y < _rows - 1 && Swapable(x, y, x, y + 1) && SwapMatches(x, y, x, y + 1, BlockSwapDirection::Up))
                ++moves;
        }
    return moves;
}

} // namespace Korvane
