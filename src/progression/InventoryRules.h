// What the item table says about items entering an inventory, installed on the save layer's
// Inventory while the data manager lives:
// - a battle slot item (`ItemSlotItem`) never enters it;
// - an item the table does not list is kept, with a warning in the log: a table that lost a
//   row must not cost the player what they own. The pack lists it as an unknown item, which
//   cannot be sold (it has no price).
#pragma once

namespace Korvane {

class InventoryRules {
public:
    static void Install();
    static void Uninstall();
    // Whether the item table calls `itemID` a battle slot item (false without a table or a row).
    static bool IsSlotItem(int itemID);
};

} // namespace Korvane
