/*
 * Fills the shop window from the current play data. Opening it stops the village drag, then
 * Refresh() opens the shop and hands the products their stock items; closing releases the products
 * and turns the drag back on. The close button and the back button leave the same way, through
 * VillageMenu.
 */
#include "shell/shop/VillageShopUI.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/TextFormat.h"
#include "progression/VillageShopTrade.h"
#include "save/GameSave.h"
#include "shell/VillageMenu.h"

namespace Korvane {

void VillageShopUI::OnLayoutLoaded() {
    bool whole = true;
    const char* names[] = {"rareProduct", "normalFoodProduct", "normalOreProduct", "highRankFoodProduct", "highRankOreProduct"};
    // Bind() stands left of the && so that it runs for every product, even after one has failed.
    // The names follow the index order Refresh() uses, with the rare product at 0.
    for (size_t i = 0; i < _products.size(); ++i) whole = _products[i].Bind(FindByName(names[i])) && whole;
    noMoreSell = FindByName("noMoreSell");
    normalRoot = FindByName("normalRoot");
    textNextStockDay = FindByName<Engine::Text>("textNextStockDay");
    if (auto* close = FindByName<Engine::Button>("CloseButton")) close->onClick.Subscribe([this] { OnClickX(); });
    if (!whole || !noMoreSell || !normalRoot || !textNextStockDay)
        Engine::Log::Error("VillageShopUI layout lacks a part of its products");
}

void VillageShopUI::OnOpenStart() {
    Nuvio::BaseUI::OnOpenStart();
    VillageMenu::SetVillageDrag(false);
    Refresh();
}

void VillageShopUI::Refresh() {
    auto playData = GameSave::CurrentPlayData;
    if (!playData) return;
    // Runs before the reads below, so they see the stock it leaves behind.
    VillageShopTrade::OpenShop(*playData);
    const int days = VillageShopTrade::DaysToNextStock(*playData);
    if (textNextStockDay)
        textNextStockDay->SetText(Engine::TextFormat::Of(
            Engine::Localization::Get(days == 1 ? "UI/NextStockPeriod" : "UI/NextStockPeriodPlural"), days));
    auto products = VillageShopTrade::Products(playData->villageShop);
    _products[0].SetShopItemInfo(products[0]);
    const bool soldOut = VillageShopTrade::AllNormalSoldOut(playData->villageShop);
    if (normalRoot) normalRoot->Show(!soldOut);
    if (noMoreSell) noMoreSell->Show(soldOut);
    for (size_t i = 1; i < _products.size(); ++i) {
        // Released products drop their coin subscription, so the hidden groups no longer redraw.
        // The rare product is set above in either case.
        if (soldOut) _products[i].Release();
        else _products[i].SetShopItemInfo(products[i]);
    }
}

void VillageShopUI::OnCloseStart() {
    Nuvio::BaseUI::OnCloseStart();
    for (auto& product : _products) product.Release();
    VillageMenu::SetVillageDrag(true);
}

void VillageShopUI::OnClickX() { VillageMenu::Release(this); }

bool VillageShopUI::OnBackButton() {
    OnClickX();
    return true;
}

} // namespace Korvane
