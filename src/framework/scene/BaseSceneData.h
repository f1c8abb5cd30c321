// Base of the data handed from one scene to the next (the village's VillageSceneData).
#pragma once

namespace Nuvio {

class BaseSceneData {
public:
    virtual ~BaseSceneData() = default;
};

} // namespace Nuvio
