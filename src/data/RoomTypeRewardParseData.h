// A row of "Data/RoomTypeRewardList": the reward a kind of room pays at a spot.
#pragma once
#include "data/RoomType.h"
#include "engine/FieldList.h"

namespace Korvane {

struct RoomTypeRewardParseData {
    int spot = 0;
    RoomType roomType = RoomType::Battle;
    int rewardId = 0;

    static const Engine::FieldList<RoomTypeRewardParseData>& Fields() {
        using R = RoomTypeRewardParseData;
        static const auto list =
            Engine::FieldList<R>().Add("spot", &R::spot).Add("roomType", &R::roomType).Add("rewardId", &R::rewardId);
        return list;
    }
};

} // namespace Korvane
