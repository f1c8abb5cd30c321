/*
 * Plugs an item table lookup into Inventory's static hook; Install sets the hook and Uninstall
 * clears it to null.
 */
#include "progression/InventoryRules.h"

#include "data/DataManager.h"
#include "data/ItemTableData.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "save/Inventory.h"

namespace Korvane {

bool InventoryRules::IsSlotItem(int itemID) {
    const ItemTableData* table = DataManager::Instance ? DataManager::Instance->ItemTable() : nullptr;
    // No table means no answer, so this returns without logging; the warning below is for a table
    // that is there but lacks the row.
    if (!table) return false;
    const ItemInfo* info = table->GetItemInfo(itemID);
    if (!info) {
        Engine::Log::Warning(Engine::TextFormat::Of("아이템 테이블에 없는 아이템 {0}을(를) 얻었습니다. 그대로 보관합니다.", itemID));
        return false;
    }
    return info->itemType == ItemType::ItemSlotItem;
}

void InventoryRules::Install() { Inventory::isSlotItem = &InventoryRules::IsSlotItem; }

void InventoryRules::Uninstall() { Inventory::isSlotItem = nullptr; }

} // namespace Korvane
