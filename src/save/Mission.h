// The three mission slots of a profile (the play data's `mission`); mission rules come with the mission screen.
#pragma once
#include <vector>

#include "engine/Event.h"
#include "save/ObscuredMissionSave.h"

namespace Korvane::Mission {

class Mission {
public:
    static constexpr int MissionSlotCount = 3;
    static constexpr int EmptyMissionID = -1;

    std::vector<MissionSave> _progressSave;       // written
    std::vector<ObscuredMissionSave> progress;    // one per slot; not written
    Engine::Event<> OnMissionInfoChanged;

    Mission() : progress(MissionSlotCount) {}

    void OnBeforeSerialize();
    void OnAfterDeserialize();

    static const Engine::FieldList<Mission>& Fields();
};

} // namespace Korvane::Mission
