// The header counter of the player's ore (item 100).
#pragma once
#include "shell/views/UserResourceView.h"

namespace Korvane {

class UserIron : public UserResourceView {
public:
    UserIron() : UserResourceView("UserIron", Inventory::Item_Stone) {}

protected:
    void OnCountChanged(int itemCount) override { _OnIronChanged(itemCount); }

private:
    void _OnIronChanged(int itemCount) { ShowCount(itemCount); }
};

} // namespace Korvane
