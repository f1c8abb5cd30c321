// The three columns of the mastery tree's grid, left to right.
#pragma once
#include "engine/EnumNames.h"

namespace Korvane {

enum class MasteryPositionColumn : int { Column1 = 0, Column2 = 1, Column3 = 2 };

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::MasteryPositionColumn,
                   {"Column1", Korvane::MasteryPositionColumn::Column1},
                   {"Column2", Korvane::MasteryPositionColumn::Column2},
                   {"Column3", Korvane::MasteryPositionColumn::Column3})
