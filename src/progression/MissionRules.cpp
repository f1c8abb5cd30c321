/*
 * Fills, replaces, deletes and pays out the mission slots of a player. At start InitMissionInfos
 * ties stored ids back to table rows and refills slots emptied on an earlier day; completing a
 * mission pays its reward and draws the next one through SetNewMission. The mission and reward
 * tables are shared globals, loaded for one operation if nobody holds them. An empty slot keeps in
 * value1 the day it was emptied, and that decides when it may be refilled.
 */
#include "progression/MissionRules.h"

#include <algorithm>

#include "data/MissionTable.h"
#include "data/RewardData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "save/GameSave.h"

namespace Korvane::Mission {

namespace {

// Loads the mission table for one operation when nobody holds it, and releases it afterwards.
class MissionTableScope {
public:
    // Records who loaded the table before loading it. A scope nested in another, as when
    // InitMissionInfos calls SetNewMission, finds it present and leaves the release to the outer
    // one.
    MissionTableScope() : _loadedHere(!MissionTable::LoadedData) {
        if (_loadedHere) MissionTable::Load();
    }
    ~MissionTableScope() {
        if (_loadedHere) MissionTable::Unload();
    }
    // Null when the load failed. Otherwise the pointer is good only while the table stays loaded,
    // so it must not outlive the scope.
    const MissionTable* Table() const { return MissionTable::LoadedData.get(); }

private:
    bool _loadedHere;
};

bool ValidSlot(const Mission& mission, int index) {
    return index >= 0 && index < static_cast<int>(mission.progress.size());
}

void SaveIfCurrent(UserPlayData& playData) {
    // Compares addresses, so working on play data other than the current one does not write the
    // current save.
    if (GameSave::CurrentPlayData.get() == &playData) GameSave::SaveCurrentUserPlayData();
}

void EmptySlot(UserPlayData& playData, ObscuredMissionSave& slot) {
    slot.missionData.reset();
    slot.id = Mission::EmptyMissionID;
    // Stamps today's date, which keeps the slot empty for the rest of the day.
    slot.value1 = static_cast<std::uint32_t>(playData.playDate);
    slot.isNew = false;
}

} // namespace

void MissionRules::InitMissionInfos(UserPlayData& playData) {
    MissionTableScope scope;
    auto& mission = playData.mission;
    for (auto& slot : mission.progress) {
        // Slots that already have their row, and empty ones, need no lookup.
        if (slot.missionData || slot.id == Mission::EmptyMissionID) continue;
        if (const MissionData* row = scope.Table() ? scope.Table()->GetMissionData(slot.id) : nullptr)
            slot.missionData = *row;
        else
            Engine::Log::Warning(Engine::TextFormat::Of("the stored mission {0} is not in the mission table", slot.id));
    }
    const std::uint32_t today = playData.playDate;
    for (int i = 0; i < static_cast<int>(mission.progress.size()); ++i) {
        const auto& slot = mission.progress[i];
        // A slot emptied on day 3 fails 3 < 3 that day and is filled from day 4 on. A slot whose
        // stored id was not found keeps that id, so it is not taken for an empty one and
        // overwritten.
        if (!slot.missionData && slot.id == Mission::EmptyMissionID && slot.value1 < today) SetNewMission(playData, i);
    }
    SaveIfCurrent(playData);
}

bool MissionRules::SetNewMission(UserPlayData& playData, int slot) {
    auto& mission = playData.mission;
    if (!ValidSlot(mission, slot)) return false;
    MissionTableScope scope;
    // Read before the slot changes, so the draw works from the groups held at the time of the
    // call.
    const std::vector<int> held = mission.GetProcessingGroup();
    // These point into the loaded table, so the scope above has to live until the chosen row has
    // been used.
    std::vector<const MissionData*> candidates;
    if (scope.Table())
        for (const auto& [id, row] : scope.Table()->missions)
            if (row.spot == playData.PlaySpot() && std::find(held.begin(), held.end(), row.groupId) == held.end())
                candidates.push_back(&row);
    auto& target = mission.progress[slot];
    bool drawn = false;
    if (candidates.empty()) {
        Engine::Log::Warning(
            Engine::TextFormat::Of("no mission of spot {0} fits slot {1}; it stays empty until a later day",
                                   playData.PlaySpot(), slot));
        // Whatever the slot held is cleared here too, so a completed mission does not stay behind
        // when no successor fits.
        EmptySlot(playData, target);
    } else {
        const MissionData& row = *candidates[Engine::Random::Rules().Range(0, static_cast<int>(candidates.size()))];
        target.missionData = row;
        target.id = row.id;
        // In a filled slot value1 no longer means a day, so the old stamp must be cleared.
        target.value1 = 0u;
        target.isNew = true;
        drawn = true;
    }
    SaveIfCurrent(playData);
    // Raised after the slot is final and saved, and also when nothing could be drawn, because the
    // slot may have been emptied.
    mission.OnMissionInfoChanged.Raise();
    return drawn;
}

bool MissionRules::DeleteMission(UserPlayData& playData, int index) {
    auto& mission = playData.mission;
    if (!ValidSlot(mission, index) || !mission.progress[index].missionData) return false;
    // The slot is not refilled at once: today's stamp makes the player wait until InitMissionInfos
    // runs on a later day.
    EmptySlot(playData, mission.progress[index]);
    SaveIfCurrent(playData);
    mission.OnMissionInfoChanged.Raise();
    return true;
}

std::vector<BaseItem> MissionRules::GetRewards(int rewardId, bool* found) {
    const bool loadedHere = !RewardData::LoadedData;
    if (loadedHere) RewardData::Load();
    std::vector<BaseItem> items;
    const RewardGroupData* group = RewardData::LoadedData ? RewardData::LoadedData->GetReward(rewardId) : nullptr;
    // Lets the caller tell an unknown reward id from a known one that gives no items; the list is
    // empty in both cases.
    if (found) *found = group != nullptr;
    // Takes the first entry of lists 1 and 2 at its minimum count, with no random draw, so the
    // same id gives the same items each time.
    if (group)
        for (int key : {1, 2})
            if (const RewardList* list = group->data.Find(key); list && !list->rewards.empty())
                items.push_back(BaseItem{list->rewards.front().itemId, list->rewards.front().minCount});
    // The result holds item ids and counts, not pointers into the table, so it can be returned
    // after the release.
    if (loadedHere) RewardData::Unload();
    return items;
}

MissionRules::CompleteResult MissionRules::CompleteMission(UserPlayData& playData, int index) {
    auto& mission = playData.mission;
    if (!ValidSlot(mission, index) || !mission.progress[index].IsComplete()) {
        Engine::Log::Warning(Engine::TextFormat::Of("완료 할 수 없는 미션입니다 Index : {0}", index));
        return CompleteResult::NotComplete;
    }
    // Refers to the slot's own data, so it must not be used after SetNewMission below has replaced
    // it.
    const MissionData& row = *mission.progress[index].missionData;
    bool found = false;
    const std::vector<BaseItem> rewards = GetRewards(row.rewardId, &found);
    // Returning before the slot is touched keeps the completed mission, so it can be claimed once
    // the reward exists.
    if (!found) {
        Engine::Log::Error(Engine::TextFormat::Of("mission {0}: its reward {1} is not in the reward table; nothing paid",
                                                  row.id, row.rewardId));
        return CompleteResult::NoReward;
    }
    for (const BaseItem& item : rewards)
        if (item.itemID != Inventory::Item_Empty && item.itemCount > 0) playData.IncreaseItem(item.itemID, item.itemCount, true);
    // Comes after the payment so that its save includes the items. Its result is ignored: the
    // mission counts as completed even when no new one fits.
    SetNewMission(playData, index);
    return CompleteResult::Completed;
}

} // namespace Korvane::Mission
