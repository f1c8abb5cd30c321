// The spots of the world map, "Data/SpotList"; cached by the data manager.
#pragma once
#include <vector>

#include "data/BaseData.h"
#include "data/SpotData.h"

namespace Korvane {

class SpotListData : public BaseData {
public:
    std::vector<SpotData> datas;

    // The first spot with this id, or nullptr.
    const SpotData* GetSpotData(int id) const;

protected:
    void ParseCsv(const std::string& csv) override;
};

} // namespace Korvane
