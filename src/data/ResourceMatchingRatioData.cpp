/*
 * Loads the ratio table and regroups its flat CSV rows by spot, so that a spot id leads straight
 * to that spot's rows.
 */
#include "data/ResourceMatchingRatioData.h"

#include "data/CsvReader.h"
#include "data/DataManager.h"
#include "data/ResourceMatchingRatioParseData.h"

namespace Korvane {

std::unique_ptr<ResourceMatchingRatioData> ResourceMatchingRatioData::Load() {
    return DataManager::Load<ResourceMatchingRatioData>(path);
}

// Read again for every room: the same text is not parsed twice.
void ResourceMatchingRatioData::ParseCsv(const std::string& csv) {
    data = Nuvio::CsvReader::BuildRemembered<decltype(data)>(csv, _source, [&] {
        decltype(data) built;
        // Spot becomes the key, and the cast keeps just the ratio part of the row. Rows of one
        // spot need not be adjacent; they stay in file order.
        for (const auto& row : Nuvio::CsvReader::Read<ResourceMatchingRatioParseData>(csv, _source))
            built[row.Spot].list.push_back(static_cast<const ResourceMatchingRatio&>(row));
        return built;
    });
}

} // namespace Korvane
