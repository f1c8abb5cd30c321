/*
 * Loads the shop's two lists from sibling files and picks the row that fits a block level or a
 * spot. LoadFrom reads both texts before parsing either, and the lookups then scan the lists in
 * file order.
 */
#include "data/OutgameShopData.h"

#include "data/CsvReader.h"
#include "data/DataManager.h"

namespace Korvane {

std::unique_ptr<OutgameShopData> OutgameShopData::Load() { return DataManager::Load<OutgameShopData>(path); }

bool OutgameShopData::LoadFrom(std::string_view tablePath) {
    auto read = [&](const char* suffix, std::string& source) -> std::optional<std::string> {
        const std::string part = std::string(tablePath) + suffix;
        // For "Data/OutgameShopData" and the normal suffix, part is
        // "Data/OutgameShopData_NormalItems".
        auto text = ReadTableText(part, ".csv");
        if (!text) LogMissing(tablePath, part + ".csv");
        else source = part + ".csv";
        return text;
    };
    auto normal = read(normalSuffix, _normalSource);
    auto rare = read(rareSuffix, _rareSource);
    // A list that was found is parsed even if the other is missing, though the result is then
    // false.
    if (normal) ParseNormal(*normal);
    if (rare) ParseRare(*rare);
    return normal && rare;
}

void OutgameShopData::ParseNormal(const std::string& csv) {
    normalItems = Nuvio::CsvReader::Read<OutgameShop_NormalItems>(csv, _normalSource);
}

void OutgameShopData::ParseRare(const std::string& csv) {
    rareItems = Nuvio::CsvReader::Read<OutgameShop_RareItems>(csv, _rareSource);
}

// Both ends of a band count: with bands 1-10 and 10-20, level 10 gets the earlier row.
const OutgameShop_NormalItems* OutgameShopData::GetCurrentNormalItemData(int lowestBlockLevel) const {
    for (const auto& row : normalItems)
        if (row.levelSectionMin <= lowestBlockLevel && lowestBlockLevel <= row.levelSectionMax) return &row;
    return nullptr;
}

const OutgameShop_RareItems* OutgameShopData::GetCurrentRareItemData(int playSpot) const {
    for (const auto& row : rareItems)
        if (row.spot == playSpot) return &row;
    return nullptr;
}

} // namespace Korvane
