// One cost of a level-up or a mastery: the item's icon, its localized name and the count, coloured
// by whether the player holds that many (the logic of a group with "imageIcon", "textName" and
// "textCount").
#pragma once
#include "engine/ui/Text.h"
#include "shell/views/ItemCount_CheckEnough.h"

namespace Korvane {

class CostSlotView {
public:
    bool Bind(Engine::Widget* group);
    // Shows the cost (true when held in full); an id of 0 or less, or a count of 0 or less, is no
    // cost: the slot is hidden and counts as held.
    bool Show(int itemID, int itemCount);
    void Hide();

private:
    ItemCount_CheckEnough _count;
    Engine::Text* _name = nullptr;
};

} // namespace Korvane
