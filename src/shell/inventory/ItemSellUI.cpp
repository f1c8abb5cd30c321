/*
 * Opens or reuses the sale window, fills it with the held count of one item, and carries out the
 * sale.
 */
#include "shell/inventory/ItemSellUI.h"

#include "data/MasteryData.h"
#include "engine/Log.h"
#include "framework/ui/UIManager.h"
#include "progression/ItemSale.h"
#include "save/GameSave.h"
#include "shell/inventory/ItemInfoUI.h"
#include "shell/views/ItemCount.h"

namespace Korvane {

ItemSellUI* ItemSellUI::Open(int itemID) {
    auto* ui = Nuvio::UIManager::Instance;
    if (!ui) return nullptr;
    ItemSellUI* window = ui->GetUI<ItemSellUI>();
    if (!window) window = ui->ShowUI<ItemSellUI>();
    if (window) window->SellItem(itemID);
    return window;
}

void ItemSellUI::SellItem(int itemID) { _section.ShowItem(itemID, ItemCount::HeldCount(itemID), true); }

void ItemSellUI::OnClickSellItem(int count) {
    auto data = GameSave::CurrentPlayData;
    if (!data) return;
    // The table is read for this one sale.
    const auto mastery = MasteryData::Load();
    // A refused sale ends here, with both windows left as they are.
    if (!ItemSale::SellItem(*data, _section.ItemID(), count, mastery.get()).Sold()) return;
    // The information window does not follow the inventory, so left open it would still show the
    // count from before the sale.
    if (Nuvio::UIManager::Instance) Nuvio::UIManager::Instance->CloseUI<ItemInfoUI>();
    // Selling 3 of 5 refills the section for the remaining 2 with the slider back at 0; selling
    // all 5 closes the window.
    if (data->GetItemCount(_section.ItemID()) <= 0) Close();
    else SellItem(_section.ItemID());
}

} // namespace Korvane
