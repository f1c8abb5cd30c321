// The three mission slots of a profile (the play data's `mission`) and the progress reports the
// game's systems send them. Drawing, dropping and completing missions need the tables and live
// with the mission window's rules (progression/MissionRules.h).
//
// Reports go to the current profile: the battle, the inventory and the sale window call the
// static ReportAdd / ReportUpdate, which do nothing while no play data is loaded.
#pragma once
#include <vector>

#include "data/MissionType.h"
#include "engine/Event.h"
#include "save/MissionBattleRecord.h"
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

    // Every slot whose row has this type and whose condition is -1 or `condition` gains `value1`.
    // Progress is unsigned and stops at its largest value instead of wrapping round to 0. Not saved
    // here: the reporter saves when its own step ends.
    void ProgressAdd(MissionType missionType, int condition, std::uint32_t value1);
    // The matching slots keep the highest report. A fever report matches the slots whose fever
    // time (the row's condition) lies below the reported one; it too only ever raises progress,
    // so a finished fever mission cannot fall back.
    void ProgressUpdate(MissionType missionType, int condition, std::uint32_t value1);
    bool HasCompletedMission() const;
    // The groups of the slots that hold a row.
    std::vector<int> GetProcessingGroup() const;

    // The same reports on the current profile's missions (none loaded: nothing happens).
    static void ReportAdd(MissionType missionType, int condition, std::uint32_t value1);
    static void ReportUpdate(MissionType missionType, int condition, std::uint32_t value1);
    // An expedition's whole record, as the battle hands it over when it is left; the fever
    // counts with its whole seconds as the condition.
    static void ReportBattle(const MissionBattleRecord& record);

    void OnBeforeSerialize();
    void OnAfterDeserialize();

    static const Engine::FieldList<Mission>& Fields();

private:
    static bool Matches(const ObscuredMissionSave& slot, MissionType missionType, int condition);
};

} // namespace Korvane::Mission
