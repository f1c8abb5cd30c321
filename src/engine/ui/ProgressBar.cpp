/*
 * Draws a track and, over it, a fill whose width follows a value kept within 0..1.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/ui/LayoutContext.h"

namespace Engine {

// NaN is caught first because std::clamp would pass it through.
void ProgressBar::SetValue(float value) { _value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void ProgressBar::Render(IRenderer& renderer, const Rect& rect, float a) {
    // On a 200 by 20 bar the default radius gives r = 10, so a value of 0.05 is drawn 20 wide
    // instead of 10.
    const float r = radius < 0.0f ? rect.h * 0.5f : std::min(radius, std::min(rect.w, rect.h) * 0.5f);
    renderer.FillRoundRect(rect, r, Tinted(trackColor, a));
    // Without this return the minimum width below would show a circle at zero.
    if (_value <= 0.0f) return;
    // A sliver narrower than the rounding would draw outside the track: it grows from a circle.
    const float w = std::max(rect.w * _value, std::min(rect.w, 2.0f * r));
    renderer.FillRoundRect({rect.x, rect.y, w, rect.h}, r, Tinted(fillColor, a));
}

void ProgressBar::LoadLayout(const nlohmann::json& node, LayoutContext& cx) {
    Widget::LoadLayout(node, cx);
    trackColor = cx.ColorOf(node, "trackColor", trackColor);
    fillColor = cx.ColorOf(node, "fillColor", fillColor);
    radius = cx.Float(node, "radius", radius);
    SetValue(cx.Float(node, "value", _value));
}

} // namespace Engine
