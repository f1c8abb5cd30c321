// Family of an enemy, read by the monster book and its achievements.
#pragma once
#include "engine/EnumNames.h"

namespace Korvane {

// Numbers the enemy families from 0 to 7 and pairs them with their text names. Slime is 0, so it
// is also what a value-initialised NpcType{} gives.
enum class NpcType : int {
    Slime = 0,
    Beast = 1,
    Birds = 2,
    Devil = 3,
    Human = 4,
    HumanB = 5,
    Insect = 6,
    Lizzard = 7,
};

} // namespace Korvane

// A new family needs its entry here as well as its enumerator.
KORVANE_ENUM_NAMES(Korvane::NpcType,
                   {"Slime", Korvane::NpcType::Slime},
                   {"Beast", Korvane::NpcType::Beast},
                   {"Birds", Korvane::NpcType::Birds},
                   {"Devil", Korvane::NpcType::Devil},
                   {"Human", Korvane::NpcType::Human},
                   {"HumanB", Korvane::NpcType::HumanB},
                   {"Insect", Korvane::NpcType::Insect},
                   {"Lizzard", Korvane::NpcType::Lizzard})
