// One level of the party's maximum shield.
#pragma once
#include "data/BaseLevel.h"

namespace Korvane {

struct ShieldLevel : BaseLevel {
    float MaxShield = 0;

    static const Engine::FieldList<ShieldLevel>& Fields() {
        static const auto list = [] {
            Engine::FieldList<ShieldLevel> l;
            AddFields(l);
            l.Add("MaxShield", &ShieldLevel::MaxShield);
            return l;
        }();
        return list;
    }
};

} // namespace Korvane
