/*
 * Builds the battle item table from two sources and answers lookups and random draws from it.
 * ParseStored fills datas with icons and texts, and ParseCsv writes the numbers into the same
 * entries. ParseStored has to run first, since ReadDictionary clears datas and would wipe numbers
 * already written.
 */
#include "data/ItemBlockData.h"

#include <algorithm>
#include <vector>

#include "data/CsvReader.h"
#include "data/DataManager.h"
#include "data/ItemBlockParser.h"
#include "data/JsonText.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "framework/RandomRatio.h"

namespace Korvane {

void ItemBlockData::Load(bool registPool) {
    (void)registPool;
    LoadedData = DataManager::Load<ItemBlockData>(path);
}

const ItemBlockInfo& ItemBlockData::Item(ItemBlockType type) const {
    if (const ItemBlockInfo* info = datas.Find(type)) return *info;
    Engine::Log::Error(Engine::TextFormat::Of("ItemBlockData: no entry for the item type {0}", Engine::EnumToString(type)));
    // Static, so the returned reference stays valid after the call.
    static const ItemBlockInfo empty;
    return empty;
}

ItemBlockType ItemBlockData::GetRandomItemBlockType() const {
    // Only positive weights take part, so a type without a CSV row can never come out.
    std::vector<std::pair<ItemBlockType, const ItemBlockInfo*>> candidates;
    for (const auto& [type, info] : datas)
        if (info.ratio > 0) candidates.emplace_back(type, &info);
    if (candidates.empty()) return ItemBlockType::None;
    auto* chosen = Nuvio::RandomRatio::SelectEntry(candidates);
    return chosen ? chosen->first : ItemBlockType::None;
}

bool ItemBlockData::ParseStored(const nlohmann::ordered_json& json, std::string& error) {
    return JsonText::ReadDictionary(json, "datas", datas, error);
}

void ItemBlockData::ParseCsv(const std::string& csv) {
    std::vector<ItemBlockType> seen;
    for (const ItemBlockParser& row : Nuvio::CsvReader::Read<ItemBlockParser>(csv, _source)) {
        // Creates the entry when the stored part lacks the type; if a type has two rows, the later
        // one wins.
        ItemBlockInfo& info = datas[row.itemType];
        info.ratio = row.ratio;
        info.value = row.value;
        info.value2 = row.value2;
        info.duration = row.duration;
        seen.push_back(row.itemType);
    }
    // A type without a row keeps its icon and texts but has its numbers zeroed, so
    // GetRandomItemBlockType passes it over.
    for (auto& [type, info] : datas)
        if (std::find(seen.begin(), seen.end(), type) == seen.end()) info.Clear();
}

} // namespace Korvane
