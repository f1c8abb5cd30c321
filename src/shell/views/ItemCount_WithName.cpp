/*
 * Lets the base fill the slot, then writes name and count over its count text.
 */
#include "shell/views/ItemCount_WithName.h"

#include "engine/TextFormat.h"
#include "engine/ui/Localization.h"
#include "framework/localization/Korvane_String.h"

namespace Korvane {

void ItemCount_WithName::SetItemInfo(int itemID, int itemCount) {
    ItemCount::SetItemInfo(itemID, itemCount);
    // The base call has run by now, so only the combined text is skipped.
    if (!textCount) return;
    const ItemInfo* info = FindItemInfo(itemID);
    textCount->SetText(info ? Engine::TextFormat::Of("{0} {1}", Engine::Localization::Get(info->name),
                                                     Nuvio::Korvane_String::ToCountString(itemCount))
                            : "");
}

} // namespace Korvane
