/*
 * A click flips the stored state through SetIsOn and then runs the Button's own click handling;
 * Render picks the track colour and knob side from that state.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/ui/LayoutContext.h"

namespace Engine {

Toggle::Toggle(std::string name) : Button(std::move(name)) { color = {0, 0, 0, 0}; }

void Toggle::SetIsOn(bool on, bool notify) {
    if (_isOn == on) return;
    _isOn = on;
    if (notify) onValueChanged.Raise(on);
}

void Toggle::OnClicked() {
    // Flipped first, so whatever Button::OnClicked runs already sees the new state.
    SetIsOn(!_isOn);
    Button::OnClicked();
}

void Toggle::Render(IRenderer& renderer, const Rect& rect, float a) {
    Panel::Render(renderer, rect, a);
    // The switch sits at the right end of the toggle's rectangle.
    const float h = std::min(rect.h, 56.0f), w = h * 1.8f;
    const Rect track{rect.x + rect.w - w, rect.y + (rect.h - h) * 0.5f, w, h};
    renderer.FillRoundRect(track, h * 0.5f, Tinted(_isOn ? onColor : offColor, a));
    const float r = h * 0.5f - 5.0f;
    // The knob's centre stays half a height from either end: at h = 56 the track is 100.8 wide, so
    // the knob moves 44.8 between off and on.
    const float cx = _isOn ? track.x + track.w - h * 0.5f : track.x + h * 0.5f;
    renderer.FillCircle({cx, track.y + h * 0.5f}, r, Tinted(knobColor, a));
}

void Toggle::LoadLayout(const nlohmann::json& node, LayoutContext& cx) {
    Button::LoadLayout(node, cx);
    onColor = cx.ColorOf(node, "onColor", onColor);
    offColor = cx.ColorOf(node, "offColor", offColor);
    knobColor = cx.ColorOf(node, "knobColor", knobColor);
    SetIsOn(cx.Bool(node, "isOn", _isOn), false);
}

} // namespace Engine
