// An item's icon and a count, the logic of a named group of a layout (its "imageIcon" and
// "textCount"): the cost slots of the level-up panel, the shop and the inventory build on it.
#pragma once
#include <functional>

#include "data/ItemInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvane {

class ItemCount {
public:
    // Opens the item information window for an id and a count; installed by that window while it
    // exists. Without it the request is only logged.
    static inline std::function<void(int itemID, int itemCount)> openItemInfo;

    Engine::Widget* root = nullptr;
    Engine::Image* imageIcon = nullptr;
    Engine::Text* textCount = nullptr;

    virtual ~ItemCount() = default;

    // Finds the group's widgets; false when it lacks one.
    bool Bind(Engine::Widget* group);
    // The item's icon from the item table and the count.
    virtual void SetItemInfo(int itemID, int itemCount);
    void HideIcon(bool hide);
    // The information window for this id and count, or for the count the player holds.
    void ShowItemInfo() const;
    void ShowMyItemInfo() const;

    int ItemID() const { return _itemID; }
    int Count() const { return _itemCount; }

    // The item table's entry, or nullptr when there is no table or it lacks the id.
    static const ItemInfo* FindItemInfo(int itemID);
    // How many of the id the current play data holds (0 without one).
    static int HeldCount(int itemID);

protected:
    static void OpenItemInfo(int itemID, int itemCount);

    int _itemID = 0;
    int _itemCount = 0;
};

} // namespace Korvane
