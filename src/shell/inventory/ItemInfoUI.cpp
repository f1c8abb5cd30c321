/*
 * Opens the item information window and sells from it. Both ways of opening share one window: one
 * already open is refilled, otherwise a new one is shown, and without a UI manager the result is
 * null. Only OpenMine's path looks up the held count and asks for the sell part.
 */
#include "shell/inventory/ItemInfoUI.h"

#include "engine/Log.h"
#include "framework/ui/UIManager.h"
#include "progression/ItemSale.h"
#include "save/GameSave.h"
#include "shell/views/ItemCount.h"

namespace Korvane {

namespace {

ItemInfoUI* Window() {
    auto* ui = Nuvio::UIManager::Instance;
    if (!ui) return nullptr;
    if (auto* open = ui->GetUI<ItemInfoUI>()) return open;
    return ui->ShowUI<ItemInfoUI>();
}

} // namespace

ItemInfoUI* ItemInfoUI::Open(int itemID, int itemCount) {
    ItemInfoUI* window = Window();
    if (window) window->ShowItemInfo(itemID, itemCount);
    return window;
}

ItemInfoUI* ItemInfoUI::OpenMine(int itemID) {
    ItemInfoUI* window = Window();
    if (window) window->ShowMyItemInfo(itemID);
    return window;
}

void ItemInfoUI::ShowItemInfo(int itemID, int count) { _section.ShowItem(itemID, count, false); }

void ItemInfoUI::ShowMyItemInfo(int itemID) { _section.ShowItem(itemID, ItemCount::HeldCount(itemID), true); }

void ItemInfoUI::OnClickSellItem(int count) {
    if (!GameSave::CurrentPlayData) return;
    // Only a completed sale closes the window; a refused one leaves it and the chosen count as
    // they were.
    if (ItemSale::SellFromInfo(*GameSave::CurrentPlayData, _section.ItemID(), count).Sold()) Close();
}

} // namespace Korvane
