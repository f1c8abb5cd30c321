// The enemy skills and what their launch does to the board or the enemy.
#pragma once
#include "engine/EnumNames.h"

namespace Korvane {

// The numbers are written out, so a skill added in the middle does not shift the others. A new
// value also needs its pair in the name list below.
enum class SkillType : int {
    DamageUP = 0,
    Curse_Stone = 1,
    Curse_StoneBomb = 2,
    ChangeBlock_Stone = 3,
    ChangeBlock_Lock = 4,
    ChangeBlock_Pollution = 5,
    Shield = 6,
    Paralysis = 7,
    // A value apart from Paralysis: a test for one does not match the other, so code meant for
    // both has to name both.
    Paralysis_Infinite = 8,
    BlockAbsorb = 9,
    Hacking = 10,
    Blackening = 11,
    빈대소환 = 12,
};

} // namespace Korvane

// Ties each value to its text form. The strings are separate from the enumerators: renaming an
// enumerator leaves its text as it was until the string is changed too.
KORVANE_ENUM_NAMES(Korvane::SkillType,
                   {"DamageUP", Korvane::SkillType::DamageUP},
                   {"Curse_Stone", Korvane::SkillType::Curse_Stone},
                   {"Curse_StoneBomb", Korvane::SkillType::Curse_StoneBomb},
                   {"ChangeBlock_Stone", Korvane::SkillType::ChangeBlock_Stone},
                   {"ChangeBlock_Lock", Korvane::SkillType::ChangeBlock_Lock},
                   {"ChangeBlock_Pollution", Korvane::SkillType::ChangeBlock_Pollution},
                   {"Shield", Korvane::SkillType::Shield},
                   {"Paralysis", Korvane::SkillType::Paralysis},
                   {"Paralysis_Infinite", Korvane::SkillType::Paralysis_Infinite},
                   {"BlockAbsorb", Korvane::SkillType::BlockAbsorb},
                   {"Hacking", Korvane::SkillType::Hacking},
                   {"Blackening", Korvane::SkillType::Blackening},
                   {"빈대소환", Korvane::SkillType::빈대소환})
