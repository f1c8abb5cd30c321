// One expedition shop's stock list, in file order.
#pragma once
#include <vector>

#include "data/IngameShopItem.h"

namespace Korvane {

struct IngameShop {
    std::vector<IngameShopItem> itemList;
};

} // namespace Korvane
