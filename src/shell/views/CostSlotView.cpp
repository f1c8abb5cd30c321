/*
 * Shows one cost by putting a name text beside an ItemCount_CheckEnough, which handles the icon,
 * the count and the check of what the player holds. Bind must find the group's widgets before Show
 * can display anything. Show's result tells the caller whether this cost is met.
 */
#include "shell/views/CostSlotView.h"

#include "engine/Assets.h"
#include "engine/TextFormat.h"
#include "engine/ui/Localization.h"

namespace Korvane {

bool CostSlotView::Bind(Engine::Widget* group) {
    const bool bound = _count.Bind(group);
    _name = group ? group->FindByName<Engine::Text>("textName") : nullptr;
    return bound && _name;
}

bool CostSlotView::Show(int itemID, int itemCount) {
    // An unused slot reports true so that it does not block a caller that requires all its slots
    // to be met.
    if (itemID <= 0 || itemCount <= 0) {
        Hide();
        return true;
    }
    // Brings back the whole group, which an earlier call without a cost may have hidden.
    _count.HideIcon(false);
    const bool enough = _count.SetAndCheckItemInfo(itemID, itemCount);
    // An item whose picture is not drawn yet shows its name alone, not the placeholder block.
    if (_count.imageIcon && !Engine::Assets::Exists(_count.imageIcon->image, {".svg", ".png"})) _count.imageIcon->Show(false);
    if (_name) {
        // An id missing from the item table gets the "unknown" text with the id filled in, so the
        // slot still has a name.
        const ItemInfo* info = ItemCount::FindItemInfo(itemID);
        _name->SetText(info ? Engine::Localization::Get(info->name)
                            : Engine::TextFormat::Of(Engine::Localization::Get("Village/InventoryUI/Unknown"), itemID));
    }
    return enough;
}

void CostSlotView::Hide() { _count.HideIcon(true); }

} // namespace Korvane
