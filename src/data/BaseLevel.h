// The common part of a level row: the level and the three items that raising it costs.
#pragma once
#include <array>
#include <functional>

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

    // The three cost slots; a slot whose id is 0 or less is empty.
    std::array<int, 3> LevelUpItems() const { return {itemId_01, itemId_02, itemId_03}; }
    std::array<int, 3> LevelUpItemCounts() const { return {itemCount_01, itemCount_02, itemCount_03}; }
    // True when `heldCount` covers every filled slot; at the first short slot it shows the
    // "UI/NotEnoughItem" popup and answers false.
    bool CheckEnoughItems(const std::function<int(int itemID)>& heldCount) const;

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
