// A room on the way: entered from `prev`, leading on through `next`.
#pragma once
#include "expedition/StageNode_Room.h"

namespace Korvane {

class StageNode_Default : public StageNode_Room {
public:
    const char* ClassName() const override { return "StageNode_Default"; }
    std::unique_ptr<StageNode_Base> Clone() const override { return std::make_unique<StageNode_Default>(*this); }
};

} // namespace Korvane
