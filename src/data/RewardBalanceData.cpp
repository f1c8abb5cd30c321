#include "data/RewardBalanceData.h"

#include "data/CsvReader.h"
#include "data/DataManager.h"

namespace Korvane {

std::unique_ptr<RewardBalanceData> RewardBalanceData::Load() { return DataManager::Load<RewardBalanceData>(path); }

const RewardBalance* RewardBalanceData::GetRewardBalance(int id) const {
    for (const RewardBalance& row : datas)
        if (row.id == id) return &row;
    return nullptr;
}

// Read again at every room: the same text is not parsed twice.
void RewardBalanceData::ParseCsv(const std::string& csv) {
    datas = Nuvio::CsvReader::ReadRemembered<RewardBalance>(csv, _source);
}

} // namespace Korvane
