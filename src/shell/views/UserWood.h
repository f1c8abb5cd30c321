// The header counter of the player's food (item 200).
#pragma once
#include "shell/views/UserResourceView.h"

namespace Korvane {

class UserWood : public UserResourceView {
public:
    UserWood() : UserResourceView("UserWood", Inventory::Item_Grape) {}

protected:
    void OnCountChanged(int itemCount) override { _OnGrapeChanged(itemCount); }

private:
    void _OnGrapeChanged(int itemCount) { ShowCount(itemCount); }
};

} // namespace Korvane
