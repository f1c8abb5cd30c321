/*
 * Reads shop icons from stored JSON and stock lists from CSV.
 */
#include "data/IngameShopData.h"

#include "data/CsvReader.h"
#include "data/DataManager.h"
#include "data/IngameShopItemParser.h"
#include "data/JsonText.h"

namespace Korvane {

// Replaces any loaded table, so pointers from GetShop die; a failure leaves LoadedData null.
void IngameShopData::Load() { LoadedData = DataManager::Load<IngameShopData>(path); }

bool IngameShopData::ParseStored(const nlohmann::ordered_json& json, std::string& error) {
    if (!JsonText::ReadDictionary(json, "itemIcons", itemIcons, error)) return false;
    bombIcons.clear();
    // The key is optional: without it the list stays empty and parsing succeeds.
    if (auto it = json.find("bombIcons"); it != json.end())
        return Engine::FieldCodec<std::vector<std::string>>::FromJson(*it, bombIcons, error);
    return true;
}

void IngameShopData::ParseCsv(const std::string& csv) {
    shops.Clear();
    // The shop id only picks the list; the row's IngameShopItem part is stored.
    for (const IngameShopItemParser& row : Nuvio::CsvReader::Read<IngameShopItemParser>(csv, _source))
        shops[row.shopId].itemList.push_back(static_cast<const IngameShopItem&>(row));
}

} // namespace Korvane
