// A row of "Data/ResourceMatchingRatio": the ratios of one room kind, with the spot they belong to.
#pragma once
#include "data/ResourceMatchingRatio.h"

namespace Korvane {

struct ResourceMatchingRatioParseData : ResourceMatchingRatio {
    int Spot = 0;

    static const Engine::FieldList<ResourceMatchingRatioParseData>& Fields() {
        static const auto list = [] {
            Engine::FieldList<ResourceMatchingRatioParseData> l;
            l.Add("Spot", &ResourceMatchingRatioParseData::Spot);
            AddFields(l);
            return l;
        }();
        return list;
    }
};

} // namespace Korvane
