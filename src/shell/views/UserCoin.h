// The header counter of the player's coins (item 1).
#pragma once
#include "shell/views/UserResourceView.h"

namespace Korvane {

class UserCoin : public UserResourceView {
public:
    UserCoin() : UserResourceView("UserCoin", Inventory::Item_Coin) {}

protected:
    void OnCountChanged(int itemCount) override { _OnCoinChanged(itemCount); }

private:
    void _OnCoinChanged(int itemCount) { ShowCount(itemCount); }
};

} // namespace Korvane
