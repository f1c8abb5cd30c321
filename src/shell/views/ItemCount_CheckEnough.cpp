/*
 * Lets the base fill the slot, then compares the held count with the cost once, so colour and
 * answer share one stored result.
 */
#include "shell/views/ItemCount_CheckEnough.h"

namespace Korvane {

void ItemCount_CheckEnough::SetItemInfo(int itemID, int itemCount) {
    ItemCount::SetItemInfo(itemID, itemCount);
    _isEnough = HeldCount(itemID) >= itemCount;
    if (textCount) textCount->color = _isEnough ? enoughColor : notEnoughColor;
}

bool ItemCount_CheckEnough::SetAndCheckItemInfo(int itemID, int itemCount) {
    SetItemInfo(itemID, itemCount);
    return _isEnough;
}

} // namespace Korvane
