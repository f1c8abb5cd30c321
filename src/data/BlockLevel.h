// One level of a block type: its strength per unit of power and its critical chance and multiplier.
#pragma once
#include "data/BaseLevel.h"

namespace Korvane {

struct BlockLevel : BaseLevel {
    float damage = 0;
    float criticalChance = 0;
    float criticalDamage = 0;

    static const Engine::FieldList<BlockLevel>& Fields() {
        static const auto list = [] {
            Engine::FieldList<BlockLevel> l;
            AddFields(l);
            l.Add("damage", &BlockLevel::damage).Add("criticalChance", &BlockLevel::criticalChance)
                .Add("criticalDamage", &BlockLevel::criticalDamage);
            return l;
        }();
        return list;
    }
};

} // namespace Korvane
