// The expedition shop window: three offer buttons with the good's icon and its price in block
// power, a line for the pay hint or a refused purchase, the tapped good's name and description,
// and the exit. A shop room's script opens it through BattleEventRoom::openShop; closing it ends
// the room. The cover over the board lifts only while a block is to be tapped to pay.
#pragma once
#include <memory>

#include "expedition/BattleShop.h"
#include "framework/ui/BaseUI.h"

namespace Korvane {

class BattleEventRoom;

class BattleShopUI : public Nuvio::BaseUI {
public:
    static constexpr int OfferButtons = BattleShop::OfferCount;

    // Installs the window as the room's shop (the shell does it at start-up).
    static void Install(BattleEventRoom& room);
    BattleShop* Shop() const { return _shop.get(); }

    void OnLayoutLoaded() override;
    void OnOpenEnd() override;
    void OnCloseStart() override;
    bool OnBackButton() override;
    void Refresh();

private:
    void RefreshOffer(int index);
    void RefreshDesc();

    std::unique_ptr<BattleShop> _shop;
    bool _closed = false;
};

} // namespace Korvane
