/*
 * Gathers one button from each child that has one and makes its click select that tab. Select
 * disables the chosen button, enables the others and raises the event. SelectButton goes through
 * the button's own click, so other click handlers run as well.
 */
#include "framework/ui/TabButton.h"

#include "engine/Log.h"

namespace Nuvio {

void TabButton::EnsureBuilt() {
    if (_built) return;
    // Set before Select(0), whose listeners may call Buttons or SelectButton and would otherwise
    // start a second build.
    _built = true;
    for (Engine::Widget* child : ChildWidgets()) {
        auto* button = child->GetComponentInChildren<Engine::Button>();
        if (!button) continue;
        // Counts buttons, not children: if the second of three children has none, the third gets
        // index 1.
        const int index = static_cast<int>(_buttons.size());
        button->onClick.Subscribe([this, index] { Select(index); });
        _buttons.push_back(button);
    }
    // This raises onTabSelected with 0, so a listener must subscribe before the first Update or
    // lookup to hear it.
    if (!_buttons.empty()) Select(0);
}

const std::vector<Engine::Button*>& TabButton::Buttons() {
    EnsureBuilt();
    return _buttons;
}

void TabButton::Select(int index) {
    _selected = index;
    for (size_t i = 0; i < _buttons.size(); ++i) _buttons[i]->SetInteractable(static_cast<int>(i) != index);
    onTabSelected.Raise(index);
}

void TabButton::SelectButton(int index) {
    EnsureBuilt();
    if (index < 0 || index >= static_cast<int>(_buttons.size())) {
        Engine::Log::Error("TabButton " + Name() + ": no button " + std::to_string(index));
        return;
    }
    _buttons[index]->InvokeClick();
}

} // namespace Nuvio
