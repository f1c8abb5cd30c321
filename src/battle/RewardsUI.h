// One row of reward cards (icon and count per item) in a scrolling list of a clear window. The
// cards are built hidden and revealed one by one, so the window can time the reveal; revealing
// all at once is the tap that skips it.
#pragma once
#include <string>
#include <vector>

#include "save/Inventory.h"

namespace Engine {
class Widget;
}
namespace Nuvio {
class BaseUI;
}

namespace Korvane {

struct ItemInfo;

class RewardsUI {
public:
    // `list` is the row the cards go into; `cardTemplate` the inactive card of the window's layout.
    void Bind(Nuvio::BaseUI& window, Engine::Widget* list, std::string cardTemplate);
    void SetItems(const std::vector<BaseItem>& items);
    // Shows the first `count` cards (the rest stay hidden).
    void Reveal(int count);
    int Count() const { return static_cast<int>(_cards.size()); }
    int Revealed() const { return _revealed; }

    // The picture of an item: its own icon, or for a slot item its slot picture.
    static std::string Icon(const ItemInfo* info);

private:
    Nuvio::BaseUI* _window = nullptr;
    Engine::Widget* _list = nullptr;
    std::string _template;
    std::vector<Engine::Widget*> _cards;
    int _revealed = 0;
};

} // namespace Korvane
