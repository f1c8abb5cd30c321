// The groups of one reward, in the order their group ids first appear in the table.
#pragma once
#include "data/RewardList.h"
#include "framework/SerializedDictionary.h"

namespace Korvane {

struct RewardGroupData {
    Nuvio::SerializedDictionary<int, RewardList> data;
};

} // namespace Korvane
