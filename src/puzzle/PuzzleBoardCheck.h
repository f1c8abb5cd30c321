// The board's invariants, cheap enough to check every frame of a headless run: the grid has one
// cell per column and row; every block in it sits in one cell only, knows that cell, is spawned,
// and has a kind, status, power and counters in range; and a board at rest (not paused, no removal
// under way, no block moving, breaking, swapping or matching) has no empty cell.
#pragma once
#include <string>
#include <vector>

namespace Korvane {

class PuzzleBoard;

class PuzzleBoardCheck {
public:
    // What does not hold, one line per fault (empty: all hold).
    static std::vector<std::string> Problems(const PuzzleBoard& board);
};

} // namespace Korvane
