// A row of "Data/RewardData": one item entry of a group of a reward.
#pragma once
#include "engine/FieldList.h"

namespace Korvane {

// A flat row that RewardData::ParseCsv files under id, then groupId; the item, its counts and
// groupRatio become one RewardInfo there.
struct RewardParseData {
    int id = 0;
    int itemId = 0;
    int groupId = 0;
    float groupRatio = 0;
    // Belongs to the whole group although each row carries it: with 0.5 on a group's first row and
    // 0.2 on its last, the group gets 0.2.
    float dropRatio = 0;
    int minCount = 0;
    int maxCount = 0;

    static const Engine::FieldList<RewardParseData>& Fields() {
        using R = RewardParseData;
        static const auto list = Engine::FieldList<R>()
                                     .Add("id", &R::id)
                                     .Add("itemId", &R::itemId)
                                     .Add("groupId", &R::groupId)
                                     .Add("groupRatio", &R::groupRatio)
                                     .Add("dropRatio", &R::dropRatio)
                                     .Add("minCount", &R::minCount)
                                     .Add("maxCount", &R::maxCount);
        return list;
    }
};

} // namespace Korvane
