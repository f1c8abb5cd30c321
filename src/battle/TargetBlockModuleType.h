// The two target-block objectives: opening a chest, cancelling the telegraphed enemy attack.
#pragma once
#include "engine/EnumNames.h"

namespace Korvane {

enum class TargetBlockModuleType : int { Chest = 0, AttackCancel = 1 };

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::TargetBlockModuleType, {"Chest", Korvane::TargetBlockModuleType::Chest},
                   {"AttackCancel", Korvane::TargetBlockModuleType::AttackCancel})
