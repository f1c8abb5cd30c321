// The sale window of the inventory: a slider from 0 to the count held, the coins it brings (the
// IncreaseCoinSell mastery adds its bonus when the sale is made), and the sell button.
#pragma once
#include "framework/ui/BaseUI.h"
#include "shell/inventory/ItemSellSection.h"

namespace Korvane {

class ItemSellUI : public Nuvio::BaseUI {
public:
    ItemSellUI() : Nuvio::BaseUI("ItemSellUI") {}

    static ItemSellUI* Open(int itemID);

    void OnLayoutLoaded() override;
    bool OnBackButton() override;
    void SellItem(int itemID);
    void OnClickSellItem(int count);
    ItemSellSection& Section() { return _section; }

private:
    ItemSellSection _section;
};

} // namespace Korvane
