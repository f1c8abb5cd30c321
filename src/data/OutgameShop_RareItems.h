// A village shop row for a spot: the rare items one of which is stocked, and the count range.
#pragma once
#include <vector>

#include "engine/FieldList.h"

namespace Korvane {

struct OutgameShop_RareItems {
    int spot = 0;
    std::vector<int> itemList;
    int countMin = 0;
    int countMax = 0;

    static const Engine::FieldList<OutgameShop_RareItems>& Fields() {
        using R = OutgameShop_RareItems;
        static const auto list = Engine::FieldList<R>()
                                     .Add("spot", &R::spot)
                                     .Add("itemList", &R::itemList)
                                     .Add("countMin", &R::countMin)
                                     .Add("countMax", &R::countMax);
        return list;
    }
};

} // namespace Korvane
