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

    // The item table's answer to "is this a battle slot item?"; the data layer installs it. Slot
    // items never enter an inventory. Without it every id counts as a resource.
    static inline std::function<bool(int itemID)> isSlotItem;
    // Reports a gain to the current profile's missions (resource acquisition); installed by the
    // missions, which also decide whether a current play data exists.
    static inline std::function<void(int itemID, int itemCount)> reportItemGain;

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

private:
    void RaiseChanged(int itemID, int itemCount);
};

} // namespace Korvane
