// The level-up entry of the party's maximum HP (the window's default selection).
#pragma once
#include "shell/levelup/BaseLevelUpInfo.h"

namespace Korvane {

class MaxHpLevelUpInfo : public BaseLevelUpInfo {
public:
    MaxHpLevelUpInfo() : BaseLevelUpInfo(LevelUpTrack::ForMaxHp()) {}
};

} // namespace Korvane
