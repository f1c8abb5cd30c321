// The sale window of the inventory: a slider from 0 to the count held, the coins it brings (the
// IncreaseCoinSell mastery adds its bonus when the sale is made), and the sell button.
#pragma once
#include "shell/inventory/ItemSectionWindow.h"

namespace Korvane {

class ItemSellUI : public ItemSectionWindow {
public:
    ItemSellUI() : ItemSectionWindow("ItemSellUI", "SellFrame") {}

    static ItemSellUI* Open(int itemID);

    void SellItem(int itemID);
    void OnClickSellItem(int count) override;
};

} // namespace Korvane
