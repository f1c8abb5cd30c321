// The last room of a graph (the boss): no successors, so clearing it clears the spot.
#pragma once
#include "expedition/StageNode_Room.h"

namespace Korvane {

class StageNode_End : public StageNode_Room {
public:
    const char* ClassName() const override { return "StageNode_End"; }
    std::unique_ptr<StageNode_Base> Clone() const override { return std::make_unique<StageNode_End>(*this); }
};

} // namespace Korvane
