// When a party member says a line.
#pragma once
#include "engine/EnumNames.h"

namespace Korvane {

enum class ExpeditionDescriptionType : int {
    Idle = 0,
};

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::ExpeditionDescriptionType,
                   {"Idle", Korvane::ExpeditionDescriptionType::Idle})
