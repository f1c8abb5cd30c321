/*
 * Drives one product group of the shop window. Bind() finds the widgets and hooks the slider and
 * the button; it has to come before SetShopItemInfo(), since nothing is drawn without the state
 * view. SetShopItemInfo() takes a stock item and subscribes to the coin count. Coin changes and
 * purchases both lead to Redraw(), which puts the slider back to 0 and ends in OnSliderChanged(),
 * where the cost and the buy button are settled.
 */
#include "shell/shop/VillageShopItem.h"

#include <cstdint>

#include "engine/TextFormat.h"
#include "engine/ui/Localization.h"
#include "framework/localization/Korvane_String.h"
#include "progression/VillageShopTrade.h"
#include "save/GameSave.h"
#include "shell/views/ItemCount.h"

namespace Korvane {

// The coin callback holds this object's address, so the subscription must end before the object
// does.
VillageShopItem::~VillageShopItem() { Release(); }

bool VillageShopItem::Bind(Engine::Widget* group) {
    root = group;
    if (!group) return false;
    stockState = group->FindByName<Nuvio::ChildSelector>("stockState");
    itemIcon = group->FindByName<Engine::Image>("itemIcon");
    textName = group->FindByName<Engine::Text>("textName");
    textLeft = group->FindByName<Engine::Text>("textLeft");
    buyCount = group->FindByName<Engine::Slider>("buyCount");
    textCount = group->FindByName<Engine::Text>("textCount");
    textPrice = group->FindByName<Engine::Text>("textPrice");
    buyButton = group->FindByName<Engine::Button>("buyButton");
    // These handlers keep this object's address too, so it must not move or go away while the
    // widgets can still call them.
    if (buyCount) buyCount->onValueChanged.Subscribe([this](float v) { OnSliderChanged(v); });
    if (buyButton) buyButton->onClick.Subscribe([this] { OnClickBuy(); });
    return stockState && itemIcon && textName && textLeft && buyCount && textCount && textPrice && buyButton;
}

// Unsubscribes while the play data is still held, because its inventory keeps the subscription.
// The id then becomes 0, so a second call does nothing.
void VillageShopItem::Release() {
    if (_playData && _coinSub) _playData->inventory.RemoveSpecificItemChangeDelegate(Inventory::Item_Coin, _coinSub);
    _coinSub = 0;
    _playData.reset();
    _stockItem = nullptr;
}

void VillageShopItem::SetShopItemInfo(VillageShopStockItem* stockItem) {
    // The old subscription goes first: once _coinSub is overwritten it could no longer be removed.
    Release();
    _stockItem = stockItem;
    _playData = GameSave::CurrentPlayData;
    _price = stockItem ? VillageShopTrade::Price(stockItem->id) : 0;
    if (_playData)
        _coinSub = _playData->inventory.AddSpecificItemChangeDelegate(Inventory::Item_Coin, [this](int c) { OnCoinChanged(c); });
    OnCoinChanged(_playData ? _playData->GetItemCount(Inventory::Item_Coin) : 0);
}

// A coin change, income included, drops the chosen count to 0. The amount passed in is unused
// because OnSliderChanged() reads the coins again.
void VillageShopItem::OnCoinChanged(int /*coinCount*/) {
    _currentCount = 0;
    Redraw();
}

void VillageShopItem::Redraw() {
    if (!stockState) return;
    const bool forSale = _stockItem && VillageShopTrade::IsForSale(*_stockItem);
    VillageShopItemState state = _stockItem ? _stockItem->state : VillageShopItemState::NotInStock;
    // A product that cannot be sold (no price, an item the table lost) shows as sold out.
    if (state == VillageShopItemState::InStock && !forSale) state = VillageShopItemState::NoMoreSell;
    // The enum's number picks the view, so the order of the states must match the order of the
    // children in the layout.
    stockState->Select(static_cast<int>(state));
    if (state == VillageShopItemState::NotInStock) return;
    const ItemInfo* info = _stockItem ? ItemCount::FindItemInfo(_stockItem->id) : nullptr;
    if (itemIcon) itemIcon->image = info ? info->icon : "";
    if (textName) textName->SetText(info ? Engine::Localization::Get(info->name) : "-");
    if (textLeft)
        textLeft->SetText(Engine::TextFormat::Of(Engine::Localization::Get("VillageShop/Left"),
                                                 forSale ? static_cast<int>(_stockItem->count) : 0, _price));
    if (buyCount) {
        buyCount->minValue = 0;
        buyCount->maxValue = forSale ? static_cast<float>(int(_stockItem->count)) : 0.0f;
        buyCount->wholeNumbers = true;
        buyCount->interactable = forSale;
        buyCount->SetValue(0, false);
    }
    // Called directly, so the texts and the button are brought up to date whether or not
    // SetValue() raises the slider's event.
    OnSliderChanged(0);
}

void VillageShopItem::OnSliderChanged(float value) {
    _currentCount = static_cast<int>(value);
    // Widened before multiplying: 10,000 pieces at 300,000 cost 3,000,000,000, which a 32-bit int
    // cannot hold.
    const std::int64_t cost = static_cast<std::int64_t>(_price) * _currentCount;
    const int coins = _playData ? _playData->GetItemCount(Inventory::Item_Coin) : 0;
    // With 120 coins and a price of 50, a count of 2 costs 100 and can be bought; 3 costs 150 and
    // cannot. A count of 0 disables the button but keeps the normal price colour.
    const bool can = _currentCount > 0 && coins >= cost && _stockItem && VillageShopTrade::IsForSale(*_stockItem);
    if (textCount) textCount->SetText(Engine::TextFormat::Of("x{0:N0}", _currentCount));
    if (textPrice) {
        textPrice->SetText(Engine::TextFormat::Of("{0:N0}", cost));
        textPrice->color = can || _currentCount == 0 ? enoughColor : notEnoughColor;
    }
    if (buyButton) buyButton->SetInteractable(can);
}

void VillageShopItem::OnClickBuy() {
    if (!_playData || !_stockItem) return;
    if (VillageShopTrade::Buy(*_playData, *_stockItem, _currentCount) != VillageShopTrade::BuyResult::Bought) return;
    _currentCount = 0;
    // Drawn after Buy() has returned, so the count left and the state show the finished purchase,
    // whatever a coin callback drew in between.
    Redraw();
}

} // namespace Korvane
