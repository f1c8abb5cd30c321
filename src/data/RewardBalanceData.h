// The reward balance rows, "Data/RewardBalanceData"; loaded at each room start and released.
#pragma once
#include <memory>
#include <vector>

#include "data/BaseData.h"
#include "data/RewardBalance.h"

namespace Korvane {

class RewardBalanceData : public BaseData {
public:
    static constexpr const char* path = "Data/RewardBalanceData";

    std::vector<RewardBalance> datas;

    static std::unique_ptr<RewardBalanceData> Load();
    // The first row with this id, or nullptr.
    const RewardBalance* GetRewardBalance(int id) const;

protected:
    void ParseCsv(const std::string& csv) override;
};

} // namespace Korvane
