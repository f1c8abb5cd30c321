// The village shop window, opened by the menu bar's shop button: restocks when the day has come,
// shows the days to the next stock, the rare product and the four normal ones (or the sold-out
// notice once all four are gone).
#pragma once
#include <array>

#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "shell/shop/VillageShopItem.h"

namespace Korvane {

class VillageShopUI : public Nuvio::BaseUI {
public:
    VillageShopUI() : Nuvio::BaseUI("VillageShopUI") {}

    void OnLayoutLoaded() override;
    void OnOpenStart() override;
    void OnCloseStart() override;
    bool OnBackButton() override;

    // rare, normal food, normal ore, high-rank food, high-rank ore
    VillageShopItem& Product(int index) { return _products[index]; }

private:
    void Refresh();
    void OnClickX();

    std::array<VillageShopItem, 5> _products;
    Engine::Widget* noMoreSell = nullptr;
    Engine::Widget* normalRoot = nullptr;
    Engine::Text* textNextStockDay = nullptr;
};

} // namespace Korvane
