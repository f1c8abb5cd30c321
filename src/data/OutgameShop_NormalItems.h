// A village shop row for a band of block levels: the four items on sale and their count ranges.
#pragma once
#include "engine/FieldList.h"

namespace Korvane {

// Describes one shop row: a level band, four item ids, two count ranges and a stock period, with
// the list that ties them to their columns. There is one count range for the normal pair of items
// and one for the high-rank pair, not one per item.
struct OutgameShop_NormalItems {
    // The lookup in OutgameShopData includes both ends, so a band of 5 to 9 matches 5 and 9 but
    // not 10. A row left at its defaults matches level 0 alone.
    int levelSectionMin = 0;
    int levelSectionMax = 0;
    int normalFoodItemId = 0;
    int normalOreItemId = 0;
    int highRankFoodItemId = 0;
    int highRankOreItemId = 0;
    int normalItemCountMin = 0;
    int normalItemCountMax = 0;
    int highRankItemCountMin = 0;
    int highRankItemCountMax = 0;
    int stockPeriod = 0;

    // The returned reference is to a function-local static, so it stays valid between calls.
    static const Engine::FieldList<OutgameShop_NormalItems>& Fields() {
        using R = OutgameShop_NormalItems;
        static const auto list = Engine::FieldList<R>()
                                     .Add("levelSectionMin", &R::levelSectionMin)
                                     .Add("levelSectionMax", &R::levelSectionMax)
                                     .Add("normalFoodItemId", &R::normalFoodItemId)
                                     .Add("normalOreItemId", &R::normalOreItemId)
                                     .Add("highRankFoodItemId", &R::highRankFoodItemId)
                                     .Add("highRankOreItemId", &R::highRankOreItemId)
                                     .Add("normalItemCountMin", &R::normalItemCountMin)
                                     .Add("normalItemCountMax", &R::normalItemCountMax)
                                     .Add("highRankItemCountMin", &R::highRankItemCountMin)
                                     .Add("highRankItemCountMax", &R::highRankItemCountMax)
                                     .Add("stockPeriod", &R::stockPeriod);
        return list;
    }
};

} // namespace Korvane
