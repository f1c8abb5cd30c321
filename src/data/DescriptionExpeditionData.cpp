/*
 * Groups the party lines of the CSV by occasion and draws one on request from the shared table.
 */
#include "data/DescriptionExpeditionData.h"

#include "data/CsvReader.h"
#include "data/DataManager.h"
#include "data/ExpeditionDescriptionParser.h"
#include "engine/Random.h"

namespace Korvane {

void DescriptionExpeditionData::Load() {
    // A failed load leaves LoadedData null, so the next call tries again.
    if (!LoadedData) LoadedData = DataManager::Load<DescriptionExpeditionData>(path);
}

// The result points into this table and dies with it on Unload.
const ExpeditionDescription* DescriptionExpeditionData::GetExpeditionDescription(ExpeditionDescriptionType type) const {
    const ExpeditionDescriptionList* list = datas.Find(type);
    if (!list || list->descriptionList.empty()) return nullptr;
    const int count = static_cast<int>(list->descriptionList.size());
    // A party line only looks different: it must never move a later rule draw.
    return &list->descriptionList[Engine::Random::Cosmetic().Range(0, count)];
}

void DescriptionExpeditionData::ParseCsv(const std::string& csv) {
    // Without this, parsing again would append to the old lines.
    datas.Clear();
    for (ExpeditionDescriptionParser& row : Nuvio::CsvReader::Read<ExpeditionDescriptionParser>(csv, _source))
        datas[row.type].descriptionList.push_back({row.talker, LocalizedText(std::move(row.desc))});
}

} // namespace Korvane
