// Why one of the seven levels cannot be raised now (None: it can).
#pragma once
#include "engine/EnumNames.h"

namespace Korvane {

enum class LevelUpRefusal : int {
    None = 0,
    WrongType,      // a block type without a level
    NoTable,        // the level table could not be read
    NoCurrentRow,   // the table has no row of the current level
    MaxLevel,       // the current level is the table's last
    NoNextRow,      // a gap: the table has no row of the next level
    NotEnoughItems, // a cost is not held in full
};

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::LevelUpRefusal,
                   {"None", Korvane::LevelUpRefusal::None},
                   {"WrongType", Korvane::LevelUpRefusal::WrongType},
                   {"NoTable", Korvane::LevelUpRefusal::NoTable},
                   {"NoCurrentRow", Korvane::LevelUpRefusal::NoCurrentRow},
                   {"MaxLevel", Korvane::LevelUpRefusal::MaxLevel},
                   {"NoNextRow", Korvane::LevelUpRefusal::NoNextRow},
                   {"NotEnoughItems", Korvane::LevelUpRefusal::NotEnoughItems})
