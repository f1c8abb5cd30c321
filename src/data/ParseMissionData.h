// A row of "Data/Mission" as the CSV reader fills it.
#pragma once
#include "data/BaseMissionData.h"

namespace Korvane::Mission {

struct ParseMissionData : BaseMissionData {
    static const Engine::FieldList<ParseMissionData>& Fields() {
        static const auto list = [] {
            Engine::FieldList<ParseMissionData> l;
            AddFields(l);
            return l;
        }();
        return list;
    }
};

} // namespace Korvane::Mission
