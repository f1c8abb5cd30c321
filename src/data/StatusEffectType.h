// Typed modifiers on a battle participant (흑화: blackening).
#pragma once
#include "engine/EnumNames.h"

namespace Korvane {

// Not interchangeable with SkillType, though names recur: DamageUP is 2 here and 0 there,
// BlockAbsorb 3 here and 9 there. Convert by name or by case, not by casting the number.
enum class StatusEffectType : int {
    ElectricShock = 0,
    Frozen = 1,
    DamageUP = 2,
    BlockAbsorb = 3,
    흑화 = 4,
};

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::StatusEffectType,
                   {"ElectricShock", Korvane::StatusEffectType::ElectricShock},
                   {"Frozen", Korvane::StatusEffectType::Frozen},
                   {"DamageUP", Korvane::StatusEffectType::DamageUP},
                   {"BlockAbsorb", Korvane::StatusEffectType::BlockAbsorb},
                   {"흑화", Korvane::StatusEffectType::흑화})
