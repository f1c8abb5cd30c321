/*
 * Turns reports of what happened in the game into progress on the mission slots. The static
 * reports look up the current profile and pass on to ProgressAdd or ProgressUpdate, which pick the
 * slots that match; ReportBattle splits a whole record into such reports. Saving copies the slots
 * to a plain list and loading builds them again from it.
 */
#include "save/Mission.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "framework/localization/Korvane_String.h"
#include "save/GameSave.h"

namespace Korvane::Mission {

std::string ObscuredMissionSave::GetProgressString() const {
    if (!missionData) return "-";
    // A finished mission reads "target/target": what was gained beyond the goal is not its progress.
    const std::uint32_t shown = std::min(static_cast<std::uint32_t>(value1), missionData->value1);
    return Nuvio::Korvane_String::ToSimpleCountString(shown) + "/" +
           Nuvio::Korvane_String::ToSimpleCountString(missionData->value1);
}

// A slot without a row matches nothing. The wildcard counts on the row's side only: a row with
// AnythingCondition takes every condition of its type, while any other row needs the exact one.
bool Mission::Matches(const ObscuredMissionSave& slot, MissionType missionType, int condition) {
    if (!slot.missionData || slot.missionData->type != missionType) return false;
    const int wanted = slot.missionData->condition;
    return wanted == BaseMissionData::AnythingCondition || wanted == condition;
}

void Mission::ProgressAdd(MissionType missionType, int condition, std::uint32_t value1) {
    constexpr std::uint32_t most = std::numeric_limits<std::uint32_t>::max();
    for (auto& slot : progress) {
        if (!Matches(slot, missionType, condition)) continue;
        const std::uint32_t now = slot.value1;
        // The room left is compared before adding, since the unsigned sum would wrap. With 5 left
        // below the limit, a report of 7 stores the limit itself.
        slot.value1 = value1 > most - now ? most : now + value1;
    }
}

void Mission::ProgressUpdate(MissionType missionType, int condition, std::uint32_t value1) {
    for (auto& slot : progress) {
        // The comparison is strict: a row with condition 10 takes a report of 11 but not one of
        // 10.
        const bool fever = missionType == MissionType::FeverTime && slot.missionData &&
                           slot.missionData->type == MissionType::FeverTime && slot.missionData->condition < condition;
        const bool match = missionType == MissionType::FeverTime ? fever : Matches(slot, missionType, condition);
        if (match && slot.value1 < value1) slot.value1 = value1;
    }
}

bool Mission::HasCompletedMission() const {
    for (const auto& slot : progress)
        if (slot.IsComplete()) return true;
    return false;
}

std::vector<int> Mission::GetProcessingGroup() const {
    std::vector<int> groups;
    for (const auto& slot : progress)
        if (slot.missionData) groups.push_back(slot.missionData->groupId);
    return groups;
}

void Mission::ReportAdd(MissionType missionType, int condition, std::uint32_t value1) {
    if (GameSave::CurrentPlayData) GameSave::CurrentPlayData->mission.ProgressAdd(missionType, condition, value1);
}

void Mission::ReportUpdate(MissionType missionType, int condition, std::uint32_t value1) {
    if (GameSave::CurrentPlayData) GameSave::CurrentPlayData->mission.ProgressUpdate(missionType, condition, value1);
}

void Mission::ReportBattle(const MissionBattleRecord& record) {
    // `update` chooses between keeping the highest report and summing them. Only block power
    // passes true, because its values are peaks and not counts.
    auto each = [](MissionType type, const std::map<int, std::uint32_t>& counts, bool update) {
        for (const auto& [condition, value] : counts) update ? ReportUpdate(type, condition, value) : ReportAdd(type, condition, value);
    };
    ReportAdd(MissionType::지역탐험, record.spotId, 1);
    each(MissionType::RoomPlay, record.roomPlayCount, false);
    each(MissionType::RoomClear, record.roomClearCount, false);
    each(MissionType::BlockPower, record.blockPower, true);
    each(MissionType::ComboCount, record.comboCount, false);
    // The cast drops the fraction: 12.9 seconds are reported as 12, which reaches a row at 11 but
    // not one at 12. The value 1 marks the goal as reached once.
    if (record.feverTime > 0) ReportUpdate(MissionType::FeverTime, static_cast<int>(record.feverTime), 1);
    each(MissionType::UseItem, record.useItem, false);
    if (record.skillCancelCount > 0) ReportAdd(MissionType::SkillCancel, BaseMissionData::AnythingCondition, record.skillCancelCount);
    each(MissionType::BlockMatching, record.blockCount, false);
}

void Mission::OnBeforeSerialize() {
    _progressSave.clear();
    for (const auto& slot : progress) _progressSave.push_back(slot.ToSave());
}

void Mission::OnAfterDeserialize() {
    progress.clear();
    // The rebuilt slots hold id and progress only. Until missionData is filled again they match no
    // report and are never complete.
    for (const auto& saved : _progressSave) progress.emplace_back(saved);
    // Every caller indexes slots 0..2: a short or long stored list must not leave them missing.
    if (progress.size() != static_cast<size_t>(MissionSlotCount)) {
        Engine::Log::Warning("mission slots in the save: " + std::to_string(progress.size()) + ", expected " +
                             std::to_string(MissionSlotCount));
        // A long list loses its last slots; a short one is filled up with empty slots (id -1,
        // progress 0).
        progress.resize(MissionSlotCount);
    }
}

const Engine::FieldList<Mission>& Mission::Fields() {
    static const auto list = Engine::FieldList<Mission>().Add("_progressSave", &Mission::_progressSave);
    return list;
}

} // namespace Korvane::Mission
