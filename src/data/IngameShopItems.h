// What battle item each expedition shop offer is.
#pragma once
#include "data/BlockTypes.h"
#include "data/IngameShopItemType.h"

namespace Korvane {

class IngameShopItems {
public:
    // None for the slot expansion and for any value outside the offers.
    static ItemBlockType ToItemBlockType(IngameShopItemType type);
};

} // namespace Korvane
