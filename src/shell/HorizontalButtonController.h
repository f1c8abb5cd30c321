// The village's bottom menu bar: each button is selected by a press and released by the next
// press or by another button's selection; at most one is selected at a time.
#pragma once
#include <vector>

#include "engine/Event.h"
#include "engine/ui/Button.h"

namespace Korvane {

class HorizontalButtonController {
public:
    static constexpr int None = -1;

    Engine::Event<int> onSelect;    // index of the button selected
    Engine::Event<int> onDeselect;  // index of the button released
    Engine::Event<> onAllReleased;  // no button is selected any more
    Engine::Event<> onAnySelected;  // a button is selected

    // Collects the buttons among the bar's children (each one's "Selected" child marks it).
    void Build(Engine::Widget* bar);
    const std::vector<Engine::Button*>& Buttons() const { return _buttons; }
    Engine::Button* ButtonNamed(std::string_view name) const;
    int SelectedIndex() const { return _selected; }

    void Press(int index);
    void Select(int index);
    // Releases the selected button, if any.
    void DeselectAll();

private:
    void Mark(int index, bool selected);

    std::vector<Engine::Button*> _buttons;
    int _selected = None;
};

} // namespace Korvane
