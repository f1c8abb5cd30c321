// The kind map's cells as bit masks, one bit per cell at h * rows + v (the grid's own order), for
// boards of up to 64 cells: per base kind the cells whose block a neighbour of that kind would
// join with, per base kind the cells whose block is of it, and per combination of the cell flags
// (present, locked, idle) the cells that have it, which give the cells a drag may move (present,
// idle, unlocked) and those the deadlock test may (present, unlocked). The kind map writes it in
// the same call that writes a cell, so the scans over it are a few dozen word-wide shifts and ANDs
// per kind instead of a walk over every swap.
//
// Every block setter ends in a write, so a write is kept to three pairs of word operations: each
// value picks its mask by index (a slot for "none or not a base kind" beside the kinds' own, one
// mask per flag combination), and the cell's bit moves from the old value's mask to the new one's.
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
    // All cells empty, for a board of this size (one that fits).
    void Resize(int columns, int rows);
    // One cell's values, as the kind map keeps them: the kind a neighbour joins with (-1 none),
    // the block's own kind (-1 none) and its CellFlags.
    struct Cell {
        int join;
        int own;
        std::uint8_t flags;
    };
    // Cell `index` (below 64) held `before` and now holds `after`.
    void Replace(int index, Cell before, Cell after);
    bool operator==(const PuzzleMoveBits& other) const = default;

    // The deadlock test: some swap of two open neighbours matches.
    bool HasDeadlockMove() const;
    // The hint's first matching drag, column by column, bottom up, the right swap before the upper.
    bool FirstSwapMove(int& h, int& v, bool& up) const;
    // How many drags (right and upper neighbour of every cell) match.
    int CountSwapMoves() const;

private:
    using Mask = std::uint64_t;
    static constexpr int Kinds = 5;
    // Kind k's mask is slot k + 1; slot 0 takes none and every kind that is no base kind.
    using KindMasks = std::array<Mask, 8>;
    static unsigned Slot(int kind) { return static_cast<unsigned>(kind) < Kinds ? static_cast<unsigned>(kind) + 1 : 0; }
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
        bool operator==(const Neighbours& other) const = default;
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

inline void PuzzleMoveBits::Replace(int index, Cell before, Cell after) {
    const Mask bit = Mask{1} << (static_cast<unsigned>(index) & 63u);
    // Taken out first, so a value that stays the same ends where it was.
    _join[Slot(before.join)] &= ~bit;
    _own[Slot(before.own)] &= ~bit;
    _byFlags[before.flags & 7u] &= ~bit;
    _join[Slot(after.join)] |= bit;
    _own[Slot(after.own)] |= bit;
    _byFlags[after.flags & 7u] |= bit;
}

} // namespace Korvane
