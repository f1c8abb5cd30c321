// One offer of the expedition shop as it stands while the window is open: the stock entry (none
// once sold), the price drawn for it and whether it is the one last tapped.
#pragma once
#include <optional>

#include "data/IngameShopItem.h"

namespace Korvane {

struct BattleShopItem {
    std::optional<IngameShopItem> ItemInfo;
    int _curPrice = 0;
    bool selected = false;

    bool SoldOut() const { return !ItemInfo.has_value(); }
};

} // namespace Korvane
