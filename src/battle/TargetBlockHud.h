// What an objective display shows: whether it is up and the blocks still to match per kind. The
// battle HUD draws it; headless it is only read.
#pragma once
#include <map>

#include "data/BlockTypes.h"

namespace Korvane {

class TargetBlockHud {
public:
    virtual ~TargetBlockHud() = default;
    bool visible = false;
    std::map<PuzzleBlockType, int> targets;

    virtual void Show(const std::map<PuzzleBlockType, int>& remaining) {
        targets = remaining;
        visible = true;
    }
    virtual void Hide() {
        visible = false;
        targets.clear();
    }
};

} // namespace Korvane
