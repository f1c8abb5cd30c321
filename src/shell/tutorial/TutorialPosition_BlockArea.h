// Points at a block of the battle board. The page asks for column 3, row 6, a row a 7 x 5 board
// does not have: every asked cell is brought onto the board (the nearest cell that exists), so
// the line points at a real block instead of past the board's edge.
#pragma once
#include <optional>
#include <utility>

#include "shell/tutorial/TutorialPositionBase.h"

namespace Korvane::Tutorial {

class TutorialPosition_BlockArea : public TutorialPositionBase {
public:
    int column = 3;
    int row = 6;

    // The nearest existing cell of a board of that size; none for a board without cells.
    static std::optional<std::pair<int, int>> NearestCell(int column, int row, int columns, int rows);

    std::optional<Engine::Vector2> CalcPosition() const override;
};

} // namespace Korvane::Tutorial
