// The kind of a cancel objective.
#pragma once
#include "engine/EnumNames.h"

namespace Korvane {

enum class CancelType : int { Random = 0, Specific = 1, Anything = 2 };
enum class AttackStep : int { Start = 0, During = 1, End = 2 };

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::CancelType, {"Random", Korvane::CancelType::Random},
                   {"Specific", Korvane::CancelType::Specific}, {"Anything", Korvane::CancelType::Anything})
