#include "data/ResourceMatchingRatioData.h"

#include "data/CsvReader.h"
#include "data/DataManager.h"
#include "data/ResourceMatchingRatioParseData.h"

namespace Korvane {

std::unique_ptr<ResourceMatchingRatioData> ResourceMatchingRatioData::Load() {
    return DataManager::Load<ResourceMatchingRatioData>(path);
}

void ResourceMatchingRatioData::ParseCsv(const std::string& csv) {
    data.Clear();
    for (const auto& row : Nuvio::CsvReader::Read<ResourceMatchingRatioParseData>(csv, _source))
        data[row.Spot].list.push_back(static_cast<const ResourceMatchingRatio&>(row));
}

} // namespace Korvane
