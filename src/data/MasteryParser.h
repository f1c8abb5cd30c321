// A row of "Data/MasteryData": the value and the costs of one level of one mastery.
#pragma once
#include <string>

#include "data/MasteryType.h"
#include "engine/FieldList.h"

namespace Korvane {

// Holds one table row as plain members, with a list that ties column names to the members they
// fill.
struct MasteryParser {
    MasteryType type = MasteryType::None;
    int level = 0;
    std::string value;
    int itemId_01 = 0;
    int itemCount_01 = 0;
    int itemId_02 = 0;
    int itemCount_02 = 0;
    int requireMasteryLevel = 0;

    static const Engine::FieldList<MasteryParser>& Fields() {
        using R = MasteryParser;
        // Built on the first call and shared by later ones. The quoted column names are
        // independent of the member names, so renaming a member does not rename its column, and a
        // new member stays out of the list until it has its own Add.
        static const auto list = Engine::FieldList<R>()
                                     .Add("type", &R::type)
                                     .Add("level", &R::level)
                                     .Add("value", &R::value)
                                     .Add("itemId_01", &R::itemId_01)
                                     .Add("itemCount_01", &R::itemCount_01)
                                     .Add("itemId_02", &R::itemId_02)
                                     .Add("itemCount_02", &R::itemCount_02)
                                     .Add("requireMasteryLevel", &R::requireMasteryLevel);
        return list;
    }
};

} // namespace Korvane
