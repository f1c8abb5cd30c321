/*
 * Keeps the bar's buttons in child order and uses a button's place in that list as its number in
 * clicks and events. Press leads to Select or DeselectAll, which change the selection and raise
 * the events; Mark only shows or hides the marker.
 */
#include "shell/HorizontalButtonController.h"

namespace Korvane {

void HorizontalButtonController::Build(Engine::Widget* bar) {
    _buttons.clear();
    if (!bar) return;
    // Children that are not buttons take no number: picture, button, button gives the buttons 0
    // and 1.
    for (Engine::Widget* child : bar->ChildWidgets())
        if (auto* button = dynamic_cast<Engine::Button*>(child)) {
            const int index = static_cast<int>(_buttons.size());
            _buttons.push_back(button);
            button->onClick.Subscribe([this, index] { Press(index); });
            Mark(index, false);
        }
}

Engine::Button* HorizontalButtonController::ButtonNamed(std::string_view name) const {
    for (Engine::Button* b : _buttons)
        if (b->Name() == name) return b;
    return nullptr;
}

void HorizontalButtonController::Press(int index) {
    if (index == _selected) DeselectAll();
    else Select(index);
}

void HorizontalButtonController::Select(int index) {
    if (index < 0 || index >= static_cast<int>(_buttons.size()) || index == _selected) return;
    const int previous = _selected;
    if (previous != None) {
        Mark(previous, false);
        // Listeners still read the old button from SelectedIndex here; in DeselectAll they already
        // read None.
        onDeselect.Raise(previous);
    }
    _selected = index;
    Mark(index, true);
    onSelect.Raise(index);
    // Moving from button 0 to 2 raises onDeselect(0) and onSelect(2), but not this.
    if (previous == None) onAnySelected.Raise();
}

void HorizontalButtonController::DeselectAll() {
    if (_selected == None) return;
    const int previous = _selected;
    _selected = None;
    Mark(previous, false);
    onDeselect.Raise(previous);
    onAllReleased.Raise();
}

void HorizontalButtonController::Mark(int index, bool selected) {
    if (auto* marker = _buttons[static_cast<size_t>(index)]->FindByName("Selected")) marker->Show(selected);
}

} // namespace Korvane
