// A monster record as kept in memory: the same five values, masked.
#pragma once
#include "engine/Obscured.h"
#include "save/MonsterRecord.h"

namespace Korvane::MonsterRecordBook {

// Converts from the written record in its constructor and back in ToRecord; the extremes it starts
// with let the first finite size become both ends.
struct ObscuredMonsterRecord {
    Engine::Obscured<std::uint32_t> kill{0};
    Engine::Obscured<std::uint32_t> perfectKill{0};
    Engine::Obscured<std::uint32_t> meet{0};
    Engine::Obscured<float> minSize{std::numeric_limits<float>::max()};
    Engine::Obscured<float> maxSize{-std::numeric_limits<float>::max()};

    ObscuredMonsterRecord() = default;
    explicit ObscuredMonsterRecord(const MonsterRecord& r)
        : kill(r.kill), perfectKill(r.perfectKill), meet(r.meet), minSize(r.minSize), maxSize(r.maxSize) {}
    // Filled by position, so this order has to follow the field order of MonsterRecord.
    MonsterRecord ToRecord() const { return MonsterRecord{kill, perfectKill, meet, minSize, maxSize}; }
};

} // namespace Korvane::MonsterRecordBook
