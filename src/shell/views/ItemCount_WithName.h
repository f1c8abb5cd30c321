// An item count with the item's name before it ("철광석 x600").
#pragma once
#include "shell/views/ItemCount.h"

namespace Korvane {

class ItemCount_WithName : public ItemCount {
public:
    // "{0} {1}" with the localized name and the count; an id the item table lacks shows nothing.
    void SetItemInfo(int itemID, int itemCount) override;
};

} // namespace Korvane
