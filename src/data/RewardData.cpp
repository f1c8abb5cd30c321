#include "data/RewardData.h"

#include "data/CsvReader.h"
#include "data/DataManager.h"
#include "data/RewardParseData.h"

namespace Korvane {

void RewardData::Load() {
    if (!LoadedData) LoadedData = DataManager::Load<RewardData>(path);
}

void RewardData::ParseCsv(const std::string& csv) {
    data.Clear();
    for (const RewardParseData& row : Nuvio::CsvReader::Read<RewardParseData>(csv, _source)) {
        RewardList& group = data[row.id].data[row.groupId];
        group.dropRatio = row.dropRatio; // every row of a group rewrites it: the last row's wins
        group.rewards.emplace_back(row.itemId, row.minCount, row.maxCount, row.groupRatio);
    }
}

} // namespace Korvane
