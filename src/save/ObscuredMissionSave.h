// One mission slot in memory: masked id and progress, plus the unsaved new-mission mark.
#pragma once
#include "engine/Obscured.h"
#include "save/MissionSave.h"

namespace Korvane::Mission {

struct ObscuredMissionSave {
    Engine::Obscured<int> id{-1};
    Engine::Obscured<std::uint32_t> value1{0}; // progress; for an empty slot, the day it was emptied
    bool isNew = false;                        // not written

    ObscuredMissionSave() = default;
    explicit ObscuredMissionSave(const MissionSave& s) : id(s.id), value1(s.value1) {}
    MissionSave ToSave() const { return MissionSave{id, value1}; }
};

} // namespace Korvane::Mission
