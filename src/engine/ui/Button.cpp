/*
 * Keeps a button's interactable, pressed and hovered flags and turns them into a tint. Pointer
 * handlers change a flag and call RefreshState, which derives the state through CurrentState and
 * applies its colour to the target graphic. Clicks arrive separately through OnPointerClick and
 * count only while the button is interactable.
 */
#include "engine/ui/Button.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/ui/LayoutContext.h"

namespace Engine {

Button::Button(std::string name) : Panel(std::move(name)) {
    color = {122, 36, 49, 255};
    radius = 20.0f;
}

void Button::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    // Dropping the press here means the later pointer-up is ignored and OnRelease does not run for
    // it.
    if (!interactable) _pressed = false;
    RefreshState();
}

Button::SelectionState Button::CurrentState() const {
    // The order sets the priority: disabled hides pressed, and pressed hides hovered. Selected is
    // never derived here.
    if (!_interactable) return SelectionState::Disabled;
    if (_pressed) return SelectionState::Pressed;
    return _hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

Widget* Button::TargetGraphic() {
    if (targetGraphicName.empty()) return this;
    Widget* w = FindByName(targetGraphicName);
    // A name that matches no widget falls back to the button, so the result is never null.
    return w ? w : this;
}

Color Button::StateColor(SelectionState state) const {
    switch (state) {
    case SelectionState::Normal: return normalColor;
    case SelectionState::Highlighted: return highlightedColor;
    case SelectionState::Pressed: return pressedColor;
    case SelectionState::Selected: return selectedColor;
    case SelectionState::Disabled: return disabledColor;
    }
    return normalColor;
}

void Button::DoStateTransition(SelectionState state) {
    if (transition != Transition::ColorTint) return;
    TargetGraphic()->tint = StateColor(state);
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!_interactable) return;
    _pressed = true;
    RefreshState();
    OnPress();
}

void Button::OnPointerUp(const PointerEvent&) {
    // Only a press that was accepted can be released, which also makes a cancel without a press
    // harmless.
    if (!_pressed) return;
    _pressed = false;
    RefreshState();
    OnRelease();
}

void Button::OnPointerCancel() { OnPointerUp({}); }

void Button::OnPointerEnter() {
    _hovered = true;
    RefreshState();
}

void Button::OnPointerExit() {
    _hovered = false;
    RefreshState();
}

// Clears the flags directly, so OnRelease is not called for a press cut short this way.
void Button::OnDisable() {
    // A hidden button comes back unpressed and not hovered.
    _pressed = _hovered = false;
    RefreshState();
}

// The highlight's corner radius is capped at half the shorter side: a radius of 20 on a rect 30
// high becomes 15.
void Button::Render(IRenderer& renderer, const Rect& rect, float a) {
    Panel::Render(renderer, rect, a);
    // Under the mouse the face lightens a little (a tint can only darken).
    if (CurrentState() == SelectionState::Highlighted && color.a > 0)
        renderer.FillRoundRect(rect, std::min(radius, std::min(rect.w, rect.h) * 0.5f), Multiply({255, 255, 255, 28}, {}, a));
}

void Button::OnPointerClick(const PointerEvent&) {
    if (_interactable) OnClicked();
}

void Button::LoadLayout(const nlohmann::json& node, LayoutContext& cx) {
    Panel::LoadLayout(node, cx);
    normalColor = cx.ColorOf(node, "normalColor", normalColor);
    highlightedColor = cx.ColorOf(node, "highlightedColor", highlightedColor);
    pressedColor = cx.ColorOf(node, "pressedColor", pressedColor);
    selectedColor = cx.ColorOf(node, "selectedColor", selectedColor);
    disabledColor = cx.ColorOf(node, "disabledColor", disabledColor);
    targetGraphicName = cx.String(node, "targetGraphic", targetGraphicName);
    // Set only when the key is present, because FillColor takes a filled optional as the order to
    // replace the normal fill.
    if (cx.Has(node, "disabledFill")) disabledFill = cx.ColorOf(node, "disabledFill", color);
    const std::string mode = cx.String(node, "transition", "colorTint");
    if (mode == "none") transition = Transition::None;
    else if (mode == "colorTint") transition = Transition::ColorTint;
    else cx.Error("'transition' must be colorTint or none, not '" + mode + "'");
    if (cx.Has(node, "interactable")) SetInteractable(cx.Bool(node, "interactable", true));
    // Needed even after SetInteractable, which returns early when the flag is unchanged and would
    // leave the new colours unapplied.
    RefreshState();
}

} // namespace Engine
