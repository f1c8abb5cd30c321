// The fail window of a game over: rise again (once per room) or go back to the village.
#pragma once
#include "framework/ui/BaseUI.h"

namespace Korvane {

class BattleFailUI : public Nuvio::BaseUI {
public:
    void OnLayoutLoaded() override;
    // Shows or hides the rebirth button by whether this room still allows one.
    void SetCanRebirth(bool canRebirth);
    void Rebirth();
    void ToVillage();
};

} // namespace Korvane
