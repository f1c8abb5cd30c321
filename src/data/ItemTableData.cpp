/*
 * Reads the item catalogue from its stored JSON and answers price lookups through GetItemInfo; an
 * unknown id gives 0 for either price, with no error logged here.
 */
#include "data/ItemTableData.h"

#include "data/JsonText.h"

namespace Korvane {

int ItemTableData::GetItemPrice(int itemID) const {
    const ItemInfo* info = GetItemInfo(itemID);
    return info ? info->price : 0;
}

int ItemTableData::GetSellPrice(int itemID) const {
    const ItemInfo* info = GetItemInfo(itemID);
    return info ? info->sellPrice : 0;
}

bool ItemTableData::ParseStored(const nlohmann::ordered_json& json, std::string& error) {
    return JsonText::ReadDictionary(json, "items", items, error);
}

} // namespace Korvane
