#include "save/Mission.h"

#include "engine/Log.h"

namespace Korvane::Mission {

void Mission::OnBeforeSerialize() {
    _progressSave.clear();
    for (const auto& slot : progress) _progressSave.push_back(slot.ToSave());
}

void Mission::OnAfterDeserialize() {
    progress.clear();
    for (const auto& saved : _progressSave) progress.emplace_back(saved);
    // Every caller indexes slots 0..2: a short or long stored list must not leave them missing.
    if (progress.size() != static_cast<size_t>(MissionSlotCount)) {
        Engine::Log::Warning("mission slots in the save: " + std::to_string(progress.size()) + ", expected " +
                             std::to_string(MissionSlotCount));
        progress.resize(MissionSlotCount);
    }
}

const Engine::FieldList<Mission>& Mission::Fields() {
    static const auto list = Engine::FieldList<Mission>().Add("_progressSave", &Mission::_progressSave);
    return list;
}

} // namespace Korvane::Mission
