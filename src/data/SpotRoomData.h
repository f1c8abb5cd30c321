// The rooms of one spot, "Data/Spot_{0}"; the data manager hands the list to its caller.
#pragma once
#include <vector>

#include "data/BaseData.h"
#include "data/SpotRoom.h"

namespace Korvane {

class SpotRoomData : public BaseData {
public:
    std::vector<SpotRoom> datas;

protected:
    void ParseCsv(const std::string& csv) override;
};

} // namespace Korvane
