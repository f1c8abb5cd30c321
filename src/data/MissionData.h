// A mission as the game holds it once the table is read.
#pragma once
#include "data/BaseMissionData.h"

namespace Korvane::Mission {

struct MissionData : BaseMissionData {};

} // namespace Korvane::Mission
