// When an enemy says a line.
#pragma once
#include "engine/EnumNames.h"

namespace Korvane {

enum class NpcDescriptionType : int {
    Spawn = 0,
    Idle = 1,
    Death = 2,
};

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::NpcDescriptionType,
                   {"Spawn", Korvane::NpcDescriptionType::Spawn},
                   {"Idle", Korvane::NpcDescriptionType::Idle},
                   {"Death", Korvane::NpcDescriptionType::Death})
