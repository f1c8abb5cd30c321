// Why a mastery cannot be raised now (None: it can).
#pragma once
#include "engine/EnumNames.h"

namespace Korvane {

enum class MasteryRefusal : int {
    None = 0,
    NotInTree,             // the tree has no node of it (a damaged graph)
    NoRow,                 // the table has no row at the current level
    MaxLevel,              // the last level is reached
    NeedTotalMasteryPoint, // the total of all levels is below the row's requirement
    NeedPrevMastery,       // a prerequisite is still at level 0
    NotEnoughItem,         // a cost is not held in full
};

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::MasteryRefusal,
                   {"None", Korvane::MasteryRefusal::None},
                   {"NotInTree", Korvane::MasteryRefusal::NotInTree},
                   {"NoRow", Korvane::MasteryRefusal::NoRow},
                   {"MaxLevel", Korvane::MasteryRefusal::MaxLevel},
                   {"NeedTotalMasteryPoint", Korvane::MasteryRefusal::NeedTotalMasteryPoint},
                   {"NeedPrevMastery", Korvane::MasteryRefusal::NeedPrevMastery},
                   {"NotEnoughItem", Korvane::MasteryRefusal::NotEnoughItem})
