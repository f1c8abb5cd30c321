// The item information window: an item's picture, name, description and count, opened by an
// item count anywhere (the village header's counters open it for what the player holds, with a
// sell part). Selling here pays the plain price; the dim and the close button close it.
#pragma once
#include "shell/inventory/ItemSectionWindow.h"

namespace Korvane {

class ItemInfoUI : public ItemSectionWindow {
public:
    ItemInfoUI() : ItemSectionWindow("ItemInfoUI", "InfoFrame") {}

    // Opens the window (or the one open) for an id and a count / for what the player holds.
    static ItemInfoUI* Open(int itemID, int itemCount);
    static ItemInfoUI* OpenMine(int itemID);

    void ShowItemInfo(int itemID, int count);
    void ShowMyItemInfo(int itemID);
    void OnClickSellItem(int count) override;
};

} // namespace Korvane
