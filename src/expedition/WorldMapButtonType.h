// The buttons of the world map: the home village and the five spots (SpotN stands for spot id N).
#pragma once
#include "engine/EnumNames.h"

namespace Korvane {

enum class WorldMapButtonType : int { Linuas = 0, Spot1 = 1, Spot2 = 2, Spot3 = 3, Spot4 = 4, Spot5 = 5 };

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::WorldMapButtonType, {"Linuas", Korvane::WorldMapButtonType::Linuas},
                   {"Spot1", Korvane::WorldMapButtonType::Spot1}, {"Spot2", Korvane::WorldMapButtonType::Spot2},
                   {"Spot3", Korvane::WorldMapButtonType::Spot3}, {"Spot4", Korvane::WorldMapButtonType::Spot4},
                   {"Spot5", Korvane::WorldMapButtonType::Spot5})
