// A room on the way: entered from `prev`, leading on through `next`.
#pragma once
#include "expedition/StageNode_Room.h"

namespace Korvane {

class StageNode_Default : public StageNode_Room {
public:
    const char* ClassName() const override { return "StageNode_Default"; }
};

} // namespace Korvane
