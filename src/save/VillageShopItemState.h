// Whether a village shop product is on sale.
#pragma once

namespace Korvane {
enum class VillageShopItemState : int { NotInStock = 0, InStock = 1, NoMoreSell = 2 };
}
