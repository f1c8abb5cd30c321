/*
 * Keeps item counts by id and tells listeners when one changes. Increases, decreases and restores
 * update items before going through RaiseChanged, so listeners read the new count, while Clear,
 * SetCount and the copy after a read raise nothing. The field list names itemSave alone, so items
 * must be copied into it before a write and rebuilt from it after a read.
 */
#include "save/Inventory.h"

#include "data/DataManager.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "save/Mission.h"

namespace Korvane {

void Inventory::OnBeforeSerialize() {
    itemSave.Clear();
    for (const auto& [id, count] : items) itemSave[id] = count;
}

void Inventory::OnAfterDeserialize() {
    items.clear();
    for (const auto& [id, count] : itemSave) items[id] = count;
}

void Inventory::Clear() { items.clear(); }

// Without an item table the isSlotItem callback decides, and if that is unset too, every id
// passes. With a table, unknown ids and slot items are refused, but only the unknown ones are
// logged.
bool Inventory::Accepts(int itemID) {
    const ItemTableData* table = DataManager::Instance ? DataManager::Instance->ItemTable() : nullptr;
    if (!table) return !(isSlotItem && isSlotItem(itemID));
    const ItemInfo* info = table->GetItemInfo(itemID);
    if (!info) {
        Engine::Log::Error(Engine::TextFormat::Of("잘못된 아이템 : {0}", itemID));
        return false;
    }
    return info->itemType != ItemType::ItemSlotItem;
}

void Inventory::IncreaseItem(int itemID, int itemCount, bool ignoreMission) {
    if (!Accepts(itemID)) return;
    auto it = items.find(itemID);
    if (it != items.end()) it->second += itemCount;
    else it = items.emplace(itemID, itemCount).first;
    const int newCount = it->second;
    // The report takes an unsigned count, so a negative amount must not reach it: it would wrap to
    // a huge one.
    if (!ignoreMission && itemCount > 0)
        Mission::Mission::ReportAdd(Mission::MissionType::자원획득, itemID, static_cast<std::uint32_t>(itemCount));
    RaiseChanged(itemID, newCount);
}

void Inventory::DecreaseItem(int itemID, int itemCount) {
    auto it = items.find(itemID);
    if (it == items.end()) return;
    it->second -= itemCount;
    const int newCount = it->second;
    // Listeners get the raw result, which can be negative: taking 5 from 3 raises -2, and then the
    // entry is erased.
    RaiseChanged(itemID, newCount);
    if (newCount <= 0) items.erase(itemID); // a listener may already have removed it
}

void Inventory::AddItem(BaseItem addItem, bool ignoreMission) {
    IncreaseItem(addItem.itemID, addItem.itemCount, ignoreMission);
}

int Inventory::operator[](int itemID) const {
    auto it = items.find(itemID);
    return it == items.end() ? 0 : static_cast<int>(it->second);
}

// An id that is not held is ignored, and a count of 0 keeps its entry.
void Inventory::SetCount(int itemID, int itemCount) {
    if (auto it = items.find(itemID); it != items.end()) it->second = itemCount;
}

// Changed ids are collected before the swap and raised after it, so listeners see the whole
// restored state. Going from {1:5, 2:3} to {1:5, 3:4} raises 3 with 4, then 2 with 0.
void Inventory::Restore(const std::map<int, Engine::Obscured<int>>& counts) {
    std::vector<int> changed;
    for (const auto& [id, count] : counts)
        if ((*this)[id] != count) changed.push_back(id);
    for (const auto& [id, count] : items)
        if (!counts.count(id)) changed.push_back(id);
    items = counts;
    for (int id : changed) RaiseChanged(id, (*this)[id]);
}

Engine::SubscriptionId Inventory::AddSpecificItemChangeDelegate(int itemID, std::function<void(int)> callback) {
    return OnSpecificItemCountChangeCallback[itemID].Subscribe(std::move(callback));
}

void Inventory::RemoveSpecificItemChangeDelegate(int itemID, Engine::SubscriptionId callback) {
    auto it = OnSpecificItemCountChangeCallback.find(itemID);
    if (it == OnSpecificItemCountChangeCallback.end()) return;
    it->second.Unsubscribe(callback);
    if (it->second.Empty()) OnSpecificItemCountChangeCallback.erase(it);
}

void Inventory::RaiseChanged(int itemID, int itemCount) {
    OnItemCountChangeCallback.Raise(itemID, itemCount);
    // Copy the event: a listener may remove the last listener of this id (erasing the entry).
    if (auto it = OnSpecificItemCountChangeCallback.find(itemID); it != OnSpecificItemCountChangeCallback.end()) {
        const Engine::Event<int> listeners = it->second;
        listeners.Raise(itemCount);
    }
}

const Engine::FieldList<Inventory>& Inventory::Fields() {
    static const auto list = Engine::FieldList<Inventory>().Add("itemSave", &Inventory::itemSave);
    return list;
}

} // namespace Korvane
