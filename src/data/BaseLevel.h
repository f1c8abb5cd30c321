// The common part of a level row: the level and the three items that raising it costs.
#pragma once
#include "engine/FieldList.h"

namespace Korvane {

struct BaseLevel {
    int level = 0;
    int itemId_01 = 0;
    int itemCount_01 = 0;
    int itemId_02 = 0;
    int itemCount_02 = 0;
    int itemId_03 = 0;
    int itemCount_03 = 0;

    // Adds these columns to the field list of a derived row.
    template <typename R>
    static void AddFields(Engine::FieldList<R>& list) {
        list.template Add<int>("level", &R::level);
        list.template Add<int>("itemId_01", &R::itemId_01);
        list.template Add<int>("itemCount_01", &R::itemCount_01);
        list.template Add<int>("itemId_02", &R::itemId_02);
        list.template Add<int>("itemCount_02", &R::itemCount_02);
        list.template Add<int>("itemId_03", &R::itemId_03);
        list.template Add<int>("itemCount_03", &R::itemCount_03);
    }
};

} // namespace Korvane
