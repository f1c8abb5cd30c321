// One mission slot in memory: masked id and progress, plus the unsaved new-mission mark and the
// row it holds (a copy: the mission table is released after the rows are resolved).
#pragma once
#include <optional>
#include <string>

#include "data/MissionData.h"
#include "engine/Obscured.h"
#include "save/MissionSave.h"

namespace Korvane::Mission {

struct ObscuredMissionSave {
    Engine::Obscured<int> id{-1};
    Engine::Obscured<std::uint32_t> value1{0}; // progress; for an empty slot, the day it was emptied
    bool isNew = false;                        // not written
    std::optional<MissionData> missionData;    // not written; none for an empty or unresolved slot

    ObscuredMissionSave() = default;
    explicit ObscuredMissionSave(const MissionSave& s) : id(s.id), value1(s.value1) {}
    MissionSave ToSave() const { return MissionSave{id, value1}; }

    // A row is held and the progress has reached its target.
    bool IsComplete() const { return missionData && value1 >= missionData->value1; }
    // "progress/target" (progress shown up to the target), or "-" without a row.
    std::string GetProgressString() const;
};

} // namespace Korvane::Mission
