// One monster's written record: kills, perfect kills, meetings, smallest and largest size seen.
#pragma once
#include <cstdint>
#include <limits>

#include "engine/FieldList.h"

namespace Korvane::MonsterRecordBook {

struct MonsterRecord {
    std::uint32_t kill = 0;
    std::uint32_t perfectKill = 0;
    std::uint32_t meet = 0;
    // A first record takes the first size seen as both ends.
    float minSize = std::numeric_limits<float>::max();
    float maxSize = -std::numeric_limits<float>::max();

    static const Engine::FieldList<MonsterRecord>& Fields() {
        static const auto list = Engine::FieldList<MonsterRecord>()
                                     .Add("kill", &MonsterRecord::kill)
                                     .Add("perfectKill", &MonsterRecord::perfectKill)
                                     .Add("meet", &MonsterRecord::meet)
                                     .Add("minSize", &MonsterRecord::minSize)
                                     .Add("maxSize", &MonsterRecord::maxSize);
        return list;
    }
};

} // namespace Korvane::MonsterRecordBook
