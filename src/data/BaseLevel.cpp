/*
 * Tests a level-up's cost against what the caller holds, slot by slot. ids[i] pairs with
 * counts[i], and the loop returns at the first short slot, so one call shows at most one popup.
 */
#include "data/BaseLevel.h"

#include "engine/ui/Localization.h"
#include "framework/localization/Korvane_String.h"
#include "framework/ui/PopupUI.h"

namespace Korvane {

bool BaseLevel::CheckEnoughItems(const std::function<int(int itemID)>& heldCount) const {
    const auto ids = LevelUpItems();
    const auto counts = LevelUpItemCounts();
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] <= 0 || heldCount(ids[i]) >= counts[i]) continue;
        Nuvio::PopupUI::Show(Nuvio::PopupUI::PopupType::OK,
                             Engine::Localization::Get(Nuvio::Korvane_String::LocalTerm_NotEnoughItem));
        return false;
    }
    return true;
}

} // namespace Korvane
