// The gathering ratios of every spot, "Data/ResourceMatchingRatio"; read and released at party set-up.
#pragma once
#include <memory>

#include "data/BaseData.h"
#include "data/ResourceMatchingRatioList.h"
#include "framework/SerializedDictionary.h"

namespace Korvane {

class ResourceMatchingRatioData : public BaseData {
public:
    static constexpr const char* path = "Data/ResourceMatchingRatio";

    Nuvio::SerializedDictionary<int, ResourceMatchingRatioList> data;

    // The list of a spot, or nullptr.
    const ResourceMatchingRatioList* GetSpotList(int spotId) const { return data.Find(spotId); }
    static std::unique_ptr<ResourceMatchingRatioData> Load();

protected:
    void ParseCsv(const std::string& csv) override;
};

} // namespace Korvane
