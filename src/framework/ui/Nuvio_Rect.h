// Rectangle helpers of the screens: keeping a widget inside an area, snapping and extending.
#pragma once
#include "engine/Renderer.h"
#include "engine/ui/Widget.h"

namespace Nuvio {

class Nuvio_Rect {
public:
    static constexpr float PitInStep = 10.0f;

    // Moves `targetRect` in steps of 10 units until it lies inside `areaRect`, first horizontally,
    // then vertically. A target larger than the area ends flush with its right or bottom edge.
    static void RectTransformPitIn(Engine::Widget* targetRect, const Engine::Widget* areaRect);
    // The rectangle with its edges rounded to multiples of `grid`.
    static Engine::Rect Snap(const Engine::Rect& rect, float grid = 1.0f);
    // The rectangle grown by `amount` on every side (shrunk when negative, never below zero size).
    static Engine::Rect Extend(const Engine::Rect& rect, float amount);
    // The smallest rectangle holding both.
    static Engine::Rect Encapsulate(const Engine::Rect& a, const Engine::Rect& b);
};

} // namespace Nuvio
