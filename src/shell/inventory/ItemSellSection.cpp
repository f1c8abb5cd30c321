/*
 * Drives the item section shared by the two small item windows. Bind must come first, to find the
 * widgets and connect the slider and button; ShowItem then fills the section for one item and
 * resets the slider. Slider moves go through OnSliderChanged, which stores the count that the sell
 * button later hands to the owner's callback.
 */
#include "shell/inventory/ItemSellSection.h"

#include "engine/Assets.h"
#include "engine/TextFormat.h"
#include "engine/ui/Localization.h"
#include "framework/localization/Korvane_String.h"
#include "progression/ItemSale.h"
#include "shell/views/ItemCount.h"

namespace Korvane {

// The callbacks capture this, so the section must stay at the same address while its widgets live.
// The result is false if any of the eight widgets is missing, though those found are still
// connected.
bool ItemSellSection::Bind(Engine::Widget* frame, std::function<void(int count)> onSell) {
    if (!frame) return false;
    imageIcon = frame->FindByName<Engine::Image>("imageIcon");
    textDesc = frame->FindByName<Engine::Text>("textDesc");
    textCount = frame->FindByName<Engine::Text>("textCount");
    sellSection = frame->FindByName("sellSection");
    sellSlider = frame->FindByName<Engine::Slider>("sellSlider");
    textSellCount = frame->FindByName<Engine::Text>("textSellCount");
    textPrice = frame->FindByName<Engine::Text>("textPrice");
    sellButton = frame->FindByName<Engine::Button>("sellButton");
    if (sellSlider) sellSlider->onValueChanged.Subscribe([this](float v) { OnSliderChanged(v); });
    if (sellButton) sellButton->onClick.Subscribe([this, onSell] { onSell(_sellCount); });
    return imageIcon && textDesc && textCount && sellSection && sellSlider && textSellCount && textPrice && sellButton;
}

void ItemSellSection::ShowItem(int itemID, int count, bool sellable) {
    if (!textDesc) return;
    _itemID = itemID;
    const ItemInfo* info = ItemCount::FindItemInfo(itemID);
    const bool picture = info && Engine::Assets::Exists(info->icon, {".svg", ".png"});
    imageIcon->image = picture ? info->icon : "";
    imageIcon->Show(picture);
    textDesc->SetText(info ? Engine::TextFormat::Of("{0}<br>{1}", Engine::Localization::Get(info->name),
                                                    Engine::Localization::Get(info->desc))
                           : Engine::TextFormat::Of(Engine::Localization::Get("Village/InventoryUI/Unknown"), itemID));
    textCount->SetText(Nuvio::Korvane_String::ToCountString(count));
    // Coins are not sold for coins, and an item without a price has nothing to sell for.
    const bool shown = sellable && itemID != Inventory::Item_Coin && ItemSale::SellPrice(itemID) > 0 && count > 0;
    sellSection->Show(shown);
    sellSlider->minValue = 0;
    // A count of 5 gives a slider from 0 to 5; with the sell part hidden the range shrinks to 0.
    sellSlider->maxValue = static_cast<float>(shown ? count : 0);
    sellSlider->wholeNumbers = true;
    sellSlider->SetValue(0, false);
    // Called directly so that the count, price and button are reset for the new item whether or
    // not SetValue reports the change. It prices by _itemID, which is why that is set first.
    OnSliderChanged(0);
}

void ItemSellSection::OnSliderChanged(float value) {
    // The cast drops any fraction, so 2.9 would count as 2.
    _sellCount = static_cast<int>(value);
    if (!textSellCount) return;
    textSellCount->SetText(Nuvio::Korvane_String::ToCountString(_sellCount));
    textPrice->SetText(Engine::TextFormat::Of(Engine::Localization::Get("Village/SellUI/Price"),
                                              ItemSale::Coins(_sellCount, ItemSale::SellPrice(_itemID))));
    sellButton->SetInteractable(_sellCount != 0);
}

} // namespace Korvane
