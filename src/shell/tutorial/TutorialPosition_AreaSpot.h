// Points at the area map's way on: the first next spot of the current spot, or the first path
// line out of it (drawn between the two, so its middle).
#pragma once
#include "shell/tutorial/TutorialPositionBase.h"

namespace Korvane::Tutorial {

class TutorialPosition_AreaSpot : public TutorialPositionBase {
public:
    enum class Part { NextSpot, Line };
    explicit TutorialPosition_AreaSpot(Part part) : _part(part) {}

    std::optional<Engine::Vector2> CalcPosition() const override;

private:
    Part _part;
};

} // namespace Korvane::Tutorial
