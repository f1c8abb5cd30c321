// The reward groups by reward id, "Data/RewardData"; kept in LoadedData during an expedition.
#pragma once
#include <memory>

#include "data/BaseData.h"
#include "data/RewardGroupData.h"
#include "framework/SerializedDictionary.h"

namespace Korvane {

class RewardData : public BaseData {
public:
    static constexpr const char* path = "Data/RewardData";
    static inline std::unique_ptr<RewardData> LoadedData;

    Nuvio::SerializedDictionary<int, RewardGroupData> data;

    // Does nothing while the table is loaded.
    static void Load();
    static void Unload() { LoadedData.reset(); }

    const RewardGroupData* GetReward(int rewardId) const { return data.Find(rewardId); }

protected:
    void ParseCsv(const std::string& csv) override;
};

} // namespace Korvane
