// The level-up entry of the party's maximum shield.
#pragma once
#include "shell/levelup/BaseLevelUpInfo.h"

namespace Korvane {

class MaxShieldLevelUpInfo : public BaseLevelUpInfo {
public:
    MaxShieldLevelUpInfo() : BaseLevelUpInfo(LevelUpTrack::ForMaxShield()) {}
};

} // namespace Korvane
