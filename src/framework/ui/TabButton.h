// A row of buttons of which one is selected: the selected button cannot be pressed again, the
// others can. Built on first use from the children that carry a button; index 0 starts selected.
#pragma once
#include <vector>

#include "engine/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

namespace Nuvio {

class TabButton : public Engine::Widget {
public:
    explicit TabButton(std::string name = "TabButton") : Engine::Widget(std::move(name)) {}

    // Raised with the index each time a tab is selected.
    Engine::Event<int> onTabSelected;

    // Runs the click of button `index` (which selects it).
    void SelectButton(int index);
    int SelectedIndex() const { return _selected; }
    const std::vector<Engine::Button*>& Buttons();

    void Update() override { EnsureBuilt(); }

private:
    void EnsureBuilt();
    void Select(int index);

    std::vector<Engine::Button*> _buttons;
    bool _built = false;
    int _selected = -1;
};

} // namespace Nuvio
