// A pointer line's start that follows a live element of the screen. When the element is not
// there (no battle running, no such part), the line keeps the start its page gave it.
#pragma once
#include <optional>

#include "engine/Vector2.h"

namespace Korvane::Tutorial {

class TutorialPositionBase {
public:
    virtual ~TutorialPositionBase() = default;
    // The element's canvas point, or none when it does not exist at the moment.
    virtual std::optional<Engine::Vector2> CalcPosition() const = 0;
};

} // namespace Korvane::Tutorial
