// The kind map's cells as bit masks, one bit per cell at h * rows + v (the grid's own order), for
// boards of up to 64 cells: per base kind the cells whose block a neighbour of that kind would
// join with, per base kind the cells whose block is of it, and per combination of the cell flags
// (present, locked, idle) the cells that have it, which give the cells a drag may move (present,
// idle, unlocked) and those the deadlock test may (present, unlocked). The kind map fills it from
// its cells, and the scans over it are a few dozen word-wide shifts and ANDs per kind instead of a
// walk over every swap. A cell is filled in three word operations: each value picks its mask by
// index (one slot per kind value, one mask per flag combination).
//
// It gives exactly the answers of the kind map's cell walk: a swap matches when either block,
// arriving from the other's cell, completes a line of three across or along, or a 2x2 square with
// three joining neighbours, the cell it left never counting (PuzzleKindMap::WouldMatch).
#pragma once
#include <array>
#include <cstdint>

namespace Korvane {

class PuzzleMoveBits {
public:
    // What a cell holds besides its kinds, as the kind map keeps it per cell.
    enum CellFlags : std::uint8_t { Present = 1, Locked = 2, Idle = 4 };

    // Whether a board of this size fits one word (the kind map walks the cells otherwise).
    static bool Fits(int columns, int rows);
    // No cell filled yet, for a board of this size (one that fits).
    void Resize(int columns, int rows);
    // No cell filled yet, the size kept.
    void Clear();
    // One cell's values, as the kind map keeps them: the kind a neighbour joins with (-1 none),
    // the block's own kind (-1 none) and its CellFlags.
    struct Cell {
        int join;
        int own;
        std::uint8_t flags;
    };
    // Fills the cell whose bit is `bit` (bit h * rows + v), once after each Resize or Clear.
    void Set(std::uint64_t bit, Cell cell);

    // The deadlock test: some swap of two open neighbours matches.
    bool HasDeadlockMove() const;
    // The hint's first matching drag, column by column, bottom up, the right swap before the upper.
    bool FirstSwapMove(int& h, int& v, bool& up) const;
    // How many drags (right and upper neighbour of every cell) match.
    int CountSwapMoves() const;

private:
    using Mask = std::uint64_t;
    static constexpr int Kinds = 5;
    // Kind k's mask is slot k + 1 (slot 0 none, the rest stones, items and whatever else a cell
    // may hold), so a cell picks its mask without a test.
    using KindMasks = std::array<Mask, 16>;
    static unsigned Slot(int kind) { return static_cast<unsigned>(kind + 1) & 15u; }
    Mask Join(int kind) const { return _join[static_cast<unsigned>(kind) + 1]; }
    Mask Own(int kind) const { return _own[static_cast<unsigned>(kind) + 1]; }
    // Present and unlocked (busy or idle), and of those the idle ones.
    Mask Open() const { return _byFlags[Present] | _byFlags[Present | Idle]; }
    Mask Swapable() const { return _byFlags[Present | Idle]; }
    // The board's shape, taken by value into a scan so it stays in registers (the scans write
    // their results through references the compiler must assume may alias the masks).
    struct Neighbours {
        int rows = 0;
        Mask cells = 0;       // every cell of the board
        Mask belowTop = 0;    // cells with a row above them
        Mask aboveBottom = 0; // cells with a row below them
        // The cells whose neighbour on that side is in `m`.
        Mask Right(Mask m) const { return m >> rows; }
        Mask Left(Mask m) const { return (m << rows) & cells; }
        Mask Above(Mask m) const { return (m >> 1) & belowTop; }
        Mask Below(Mask m) const { return (m << 1) & aboveBottom; }
    };
    // The cells whose swap with the right (upper) neighbour matches, whoever may make it.
    void MatchingSwaps(Mask& right, Mask& up) const;
    // The matching swaps a drag may make: both blocks swapable and of different kinds.
    void DragSwaps(Mask& right, Mask& up) const;

    KindMasks _join{};
    KindMasks _own{};
    std::array<Mask, 8> _byFlags{}; // by CellFlags value
    Neighbours _at;
};

inline void PuzzleMoveBits::Set(Mask bit, Cell cell) {
    _join[Slot(cell.join)] |= bit;
    _own[Slot(cell.own)] |= bit;
    _byFlags[cell.flags & 7u] |= bit;
}

} // namespace Korvane
