// One room number of a spot: the enemies it may draw, its balance and its reward balance.
#pragma once
#include <vector>

#include "engine/FieldList.h"

namespace Korvane {

struct SpotRoom {
    int roomId = 0;
    std::vector<int> npcList;
    std::vector<int> eliteList;
    int balanceId = 0;
    int rewardBalanceId = 0;

    static const Engine::FieldList<SpotRoom>& Fields() {
        static const auto list = Engine::FieldList<SpotRoom>()
                                     .Add("roomId", &SpotRoom::roomId)
                                     .Add("npcList", &SpotRoom::npcList)
                                     .Add("eliteList", &SpotRoom::eliteList)
                                     .Add("balanceId", &SpotRoom::balanceId)
                                     .Add("rewardBalanceId", &SpotRoom::rewardBalanceId);
        return list;
    }
};

} // namespace Korvane
