// The room reward lists of every spot, "Data/RoomTypeRewardList"; loaded when a spot is entered.
#pragma once
#include <memory>

#include "data/BaseData.h"
#include "data/RoomTypeRewardList.h"
#include "framework/SerializedDictionary.h"

namespace Korvane {

class RoomTypeRewardListData : public BaseData {
public:
    static constexpr const char* path = "Data/RoomTypeRewardList";

    Nuvio::SerializedDictionary<int, RoomTypeRewardList> data;

    static std::unique_ptr<RoomTypeRewardListData> Load();
    // The spot's list; nullptr, with an error, when the spot has none.
    const RoomTypeRewardList* GetSpotRewardList(int spotID) const;

protected:
    void ParseCsv(const std::string& csv) override;
};

} // namespace Korvane
