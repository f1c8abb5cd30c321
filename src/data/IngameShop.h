// One expedition shop's stock list, in file order, and the draw of its offer.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "data/IngameShopItem.h"

namespace Engine {
class Random;
}

namespace Korvane {

struct IngameShop {
    using SelectableItem = std::function<bool(const IngameShopItem&)>;

    std::vector<IngameShopItem> itemList;

    // Up to `count` different entries passing the condition (none: all pass), drawn by weight in
    // draw order; none when the list holds fewer than `count` entries. Each draw is among the
    // entries still open (not chosen, passing, weight above 0), which is the same as drawing from
    // the whole list and drawing again on a taken or refused one, but it ends: a shop with fewer
    // qualifying goods offers those it has.
    std::optional<std::vector<IngameShopItem>> Select(int count, const SelectableItem& selectCondition,
                                                      Engine::Random& random) const;
};

} // namespace Korvane
