// The kind map's cells as bit masks, one bit per cell at h * rows + v (the grid's own order), for
// boards of up to 64 cells: per base kind the cells whose block a neighbour of that kind would
// join with, per base kind the cells whose block is of it, the cells that may take part in a drag
// (present, idle, unlocked) and the cells the deadlock test may move (present, unlocked). The kind
// map writes it in the same call that writes a cell, so the scans over it are a few dozen word-wide
// shifts and ANDs per kind instead of a walk over every swap.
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
    // Whether a board of this size fits one word (the kind map walks the cells otherwise).
    static bool Fits(int columns, int rows);
    // All cells empty, for a board of this size (one that fits).
    void Resize(int columns, int rows);
    // Cell `index` holds: `join` (the kind a neighbour joins with, -1 none), `own` (its kind, -1
    // none), whether a drag may move it (`swapable`), whether the deadlock test may (`open`).
    void Write(int index, int join, int own, bool swapable, bool open);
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

    std::array<Mask, Kinds> _join{};
    std::array<Mask, Kinds> _own{};
    Mask _swapable = 0;
    Mask _open = 0;
    Neighbours _at;
};

} // namespace Korvane
