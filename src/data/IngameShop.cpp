/*
 * Draws a shop's offer by weight, without repeats.
 */
#include "data/IngameShop.h"

#include "engine/Random.h"

namespace Korvane {

std::optional<std::vector<IngameShopItem>> IngameShop::Select(int count, const SelectableItem& selectCondition,
                                                              Engine::Random& random) const {
    // Counts the whole stock, before weights and the condition are applied.
    if (static_cast<int>(itemList.size()) < count) return std::nullopt;
    std::vector<const IngameShopItem*> open;
    for (const IngameShopItem& item : itemList)
        if (item.ratio > 0.0f && (!selectCondition || selectCondition(item))) open.push_back(&item);
    std::vector<IngameShopItem> chosen;
    while (static_cast<int>(chosen.size()) < count && !open.empty()) {
        float sum = 0.0f;
        for (const IngameShopItem* item : open) sum += item->ratio;
        // With weights 1 and 3 the sum is 4; a draw of 2.5 drops to 1.5, then to -1.5, and picks
        // the second.
        float r = random.Range(0.0f, sum);
        // Falls back to the last entry if rounding leaves r above 0.
        size_t pick = open.size() - 1;
        for (size_t i = 0; i < open.size(); ++i)
            if ((r -= open[i]->ratio) <= 0.0f) {
                pick = i;
                break;
            }
        chosen.push_back(*open[pick]);
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return chosen;
}

} // namespace Korvane
