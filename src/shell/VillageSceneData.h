// What the village scene is told when it is entered: whether an expedition has just ended.
#pragma once
#include "framework/scene/BaseSceneData.h"

namespace Korvane {

class VillageSceneData : public Nuvio::BaseSceneData {
public:
    explicit VillageSceneData(bool fromBattle_ = false) : fromBattle(fromBattle_) {}
    bool fromBattle = false;
};

} // namespace Korvane
