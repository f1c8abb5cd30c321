/*
 * Turns a pointer position into a value and the value back into a picture. A press or drag reaches
 * MoveTo, which maps x to a fraction of the track and passes the result to SetValue, where the
 * value is stored and the event raised. Render goes the other way, from the stored value through
 * NormalizedValue to the knob.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/ui/LayoutContext.h"

namespace Engine {

Slider::Slider(std::string name) : Widget(std::move(name)) { raycastTarget = true; }

void Slider::SetValue(float value, bool notify) {
    // minValue may be the larger one (a slider running backwards), but std::clamp needs lo <= hi.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    float v = std::clamp(value, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == _value) return;
    _value = v;
    if (notify) onValueChanged.Raise(v);
}

float Slider::NormalizedValue() const {
    return maxValue == minValue ? 0.0f : (_value - minValue) / (maxValue - minValue);
}

void Slider::MoveTo(Vector2 p) {
    if (!interactable) return;
    const Rect r = ScreenRect();
    // Half a height stays free at each end, as in Render: 200 wide and 40 high leaves a span of
    // 160, and a press 100 from the left gives (100 - 20) / 160 = 0.5.
    const float knob = r.h * 0.5f;
    const float span = r.w - 2.0f * knob;
    const float t = span <= 0.0f ? 0.0f : std::clamp((p.x - r.x - knob) / span, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::Render(IRenderer& renderer, const Rect& rect, float a) {
    const float knob = rect.h * 0.5f;
    const float trackH = std::max(6.0f, rect.h * 0.22f);
    const Rect track{rect.x + knob, rect.y + (rect.h - trackH) * 0.5f, rect.w - 2.0f * knob, trackH};
    renderer.FillRoundRect(track, trackH * 0.5f, Tinted(trackColor, a));
    const float x = track.x + track.w * std::clamp(NormalizedValue(), 0.0f, 1.0f);
    renderer.FillRoundRect({track.x, track.y, x - track.x, trackH}, trackH * 0.5f, Tinted(fillColor, a));
    renderer.FillCircle({x, rect.y + rect.h * 0.5f}, knob, Tinted(fillColor, a));
    renderer.FillCircle({x, rect.y + rect.h * 0.5f}, knob - 4.0f, Tinted(knobColor, a));
}

void Slider::LoadLayout(const nlohmann::json& node, LayoutContext& cx) {
    Widget::LoadLayout(node, cx);
    minValue = cx.Float(node, "min", minValue);
    maxValue = cx.Float(node, "max", maxValue);
    wholeNumbers = cx.Bool(node, "wholeNumbers", wholeNumbers);
    interactable = cx.Bool(node, "interactable", interactable);
    trackColor = cx.ColorOf(node, "trackColor", trackColor);
    fillColor = cx.ColorOf(node, "fillColor", fillColor);
    knobColor = cx.ColorOf(node, "knobColor", knobColor);
    // Comes last, since SetValue needs the limits and rounding read above; loading raises no
    // event.
    SetValue(cx.Float(node, "value", _value), false);
}

} // namespace Engine
