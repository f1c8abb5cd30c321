/*
 * Build creates the row of hidden icons, and SetSpot then fills and shows them from the spot's
 * item ids looked up in the item table.
 */
#include "expedition/SpotResourceInfo.h"

#include "data/DataManager.h"
#include "data/ItemTableData.h"
#include "data/SpotData.h"
#include "engine/TextFormat.h"

namespace Korvane {

void SpotResourceInfo::Build() {
    for (int i = 0; i < IconCount; ++i) {
        auto* icon = AddChild<Engine::Image>(Engine::TextFormat::Of("Icon{0}", i));
        // Centres the row on the widget with a step of 78: the offsets run -156, -78, 0, 78, 156.
        const float x = (static_cast<float>(i) - (IconCount - 1) * 0.5f) * (IconSize + 14.0f);
        icon->Place({0.5f, 0.5f}, {x, 0.0f}, {IconSize, IconSize});
        icon->Show(false);
        _icons[static_cast<size_t>(i)] = icon;
    }
}

void SpotResourceInfo::SetSpot(const SpotData* spot) {
    const int ids[IconCount] = {spot ? spot->food_common : 0, spot ? spot->ore_common : 0,
                                spot ? spot->food_uncommon : 0, spot ? spot->ore_uncommon : 0, spot ? spot->rare : 0};
    // Without a spot or a data manager there is no table, so every icon is hidden.
    ItemTableData* items = spot && DataManager::Instance ? DataManager::Instance->ItemTable() : nullptr;
    for (int i = 0; i < IconCount; ++i) {
        Engine::Image* icon = _icons[static_cast<size_t>(i)];
        if (!icon) continue;
        const ItemInfo* info = items ? items->GetItemInfo(ids[i]) : nullptr;
        icon->Show(info != nullptr);
        if (info) icon->image = info->icon;
    }
}

} // namespace Korvane
