// One level of the party's maximum HP.
#pragma once
#include "data/BaseLevel.h"

namespace Korvane {

struct HPLevel : BaseLevel {
    float MaxHP = 0;

    static const Engine::FieldList<HPLevel>& Fields() {
        static const auto list = [] {
            Engine::FieldList<HPLevel> l;
            AddFields(l);
            l.Add("MaxHP", &HPLevel::MaxHP);
            return l;
        }();
        return list;
    }
};

} // namespace Korvane
