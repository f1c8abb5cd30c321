// A cost slot: an item count coloured by whether the player holds that many.
#pragma once
#include "shell/views/ItemCount.h"

namespace Korvane {

class ItemCount_CheckEnough : public ItemCount {
public:
    Engine::Color enoughColor{237, 227, 204, 255};
    Engine::Color notEnoughColor{235, 96, 96, 255};

    // Also compares the player's count of the id with `itemCount`.
    void SetItemInfo(int itemID, int itemCount) override;
    // SetItemInfo, answering IsEnough().
    bool SetAndCheckItemInfo(int itemID, int itemCount);
    bool IsEnough() const { return _isEnough; }

private:
    bool _isEnough = false;
};

} // namespace Korvane
