// The three board curses: a paralysed kind, a hacked kind, and the blackened board.
#pragma once
#include "engine/EnumNames.h"

namespace Korvane {

enum class PuzzleBoardCurseType : int { Paralysis = 0, Hacking = 1, Blackening = 2 };

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::PuzzleBoardCurseType, {"Paralysis", Korvane::PuzzleBoardCurseType::Paralysis},
                   {"Hacking", Korvane::PuzzleBoardCurseType::Hacking},
                   {"Blackening", Korvane::PuzzleBoardCurseType::Blackening})
