// The two kinds of enemy attack.
#pragma once
#include "engine/EnumNames.h"

namespace Korvane {

enum class AttackType : int {
    NormalAttack = 0,
    StrongAttack = 1,
};

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::AttackType,
                   {"NormalAttack", Korvane::AttackType::NormalAttack},
                   {"StrongAttack", Korvane::AttackType::StrongAttack})
