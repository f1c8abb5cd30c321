#include "data/RewardData.h"

#include "data/CsvReader.h"
#include "data/DataManager.h"
#include "data/RewardParseData.h"

namespace Korvane {

void RewardData::Load() {
    if (!LoadedData) LoadedData = DataManager::Load<RewardData>(path);
}

// Read again at every setting out: the same text is not parsed twice.
void RewardData::ParseCsv(const std::string& csv) {
    data = Nuvio::CsvReader::BuildRemembered<decltype(data)>(csv, _source, [&] {
        decltype(data) built;
        for (const RewardParseData& row : Nuvio::CsvReader::Read<RewardParseData>(csv, _source)) {
            RewardList& group = built[row.id].data[row.groupId];
            group.dropRatio = row.dropRatio; // every row of a group rewrites it: the last row's wins
            group.rewards.emplace_back(row.itemId, row.minCount, row.maxCount, row.groupRatio);
        }
        return built;
    });
}

} // namespace Korvane
