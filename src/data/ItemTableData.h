// The item catalogue, the stored table "Data/ItemTableData": item id -> ItemInfo.
#pragma once
#include "data/BaseData.h"
#include "data/ItemInfo.h"
#include "framework/SerializedDictionary.h"

namespace Korvane {

class ItemTableData : public BaseData {
public:
    static constexpr int Item_Empty = 0;
    static constexpr int Item_Coin = 1;
    static constexpr int Item_Stone = 100;
    static constexpr int Item_Grape = 200;
    static constexpr int Item_Pearl = 1000;

    // Filled by ParseStored, which clears it first, so a second read replaces the old entries.
    Nuvio::SerializedDictionary<int, ItemInfo> items;

    // The table has a stored part alone; unlike ItemBlockData, it merges no numbers from a CSV.
    bool HasCSV() const override { return false; }

    // nullptr for an unknown id, so check it before use.
    const ItemInfo* GetItemInfo(int itemID) const { return items.Find(itemID); }
    int GetItemPrice(int itemID) const;
    int GetSellPrice(int itemID) const;

protected:
    bool ParseStored(const nlohmann::ordered_json& json, std::string& error) override;
};

} // namespace Korvane
