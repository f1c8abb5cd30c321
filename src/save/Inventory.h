// The item id -> count store of a play data, with change events for the village screens.
#pragma once
#include <functional>
#include <map>

#include "data/ItemTableData.h"
#include "engine/Event.h"
#include "engine/Obscured.h"
#include "save/SaveDictionaryCodec.h"

namespace Korvane {

// One item and its count.
struct BaseItem {
    int itemID = 0;
    int itemCount = 0;
};

using ItemDictionary = Nuvio::SerializedDictionary<int, int>;

class Inventory {
public:
    // Resource ids, as the item table numbers them.
    static constexpr int Item_Empty = ItemTableData::Item_Empty;
    static constexpr int Item_Coin = ItemTableData::Item_Coin;
    static constexpr int Item_Stone = ItemTableData::Item_Stone;
    static constexpr int Item_Grape = ItemTableData::Item_Grape;
    static constexpr int Item_Pearl = ItemTableData::Item_Pearl;

    // The item table's answer to "is this a battle slot item?" where no item table is loaded
    // (tools and tests without data). With the data manager's item table, the table decides:
    // slot items never enter an inventory, and an id the table does not list is refused with the
    // error "잘못된 아이템 : {id}" and never stored (a count no screen can name or sell would
    // otherwise sit in the save for ever).
    static inline std::function<bool(int itemID)> isSlotItem;

    ItemDictionary itemSave;                                 // written
    std::map<int, Engine::Obscured<int>> items;              // live counts, ascending id; not written
    Engine::Event<int, int> OnItemCountChangeCallback;       // (itemID, itemCount)
    std::map<int, Engine::Event<int>> OnSpecificItemCountChangeCallback;

    virtual ~Inventory() = default;

    virtual void OnBeforeSerialize();
    virtual void OnAfterDeserialize();
    virtual void Clear();
    virtual void IncreaseItem(int itemID, int itemCount, bool ignoreMission);
    virtual void DecreaseItem(int itemID, int itemCount);
    virtual void AddItem(BaseItem addItem, bool ignoreMission);

    int ItemCount() const { return static_cast<int>(items.size()); }
    int operator[](int itemID) const;
    // Replaces the count of an id that is held; an absent id is left absent. No events.
    void SetCount(int itemID, int itemCount);
    // Puts back counts taken earlier (a spend whose save failed); each id that changes raises its events.
    void Restore(const std::map<int, Engine::Obscured<int>>& counts);

    Engine::SubscriptionId AddSpecificItemChangeDelegate(int itemID, std::function<void(int)> callback);
    void RemoveSpecificItemChangeDelegate(int itemID, Engine::SubscriptionId callback);

    static const Engine::FieldList<Inventory>& Fields();

    // Whether an id may be stored (see isSlotItem).
    static bool Accepts(int itemID);

private:
    void RaiseChanged(int itemID, int itemCount);
};

} // namespace Korvane
