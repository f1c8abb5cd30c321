// The graph's single entry: the party stands here before the first room; entering it does nothing.
#pragma once
#include "expedition/StageNode_Base.h"

namespace Korvane {

class StageNode_Start : public StageNode_Base {
public:
    bool IsStart() const override { return true; }
    const char* ClassName() const override { return "StageNode_Start"; }
    std::unique_ptr<StageNode_Base> Clone() const override { return std::make_unique<StageNode_Start>(*this); }
};

} // namespace Korvane
