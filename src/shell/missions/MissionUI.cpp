/*
 * Runs the mission window by turning the saved mission slots into slot views and a panel for the
 * selected one. Opening subscribes to mission changes and redraws everything, while tapping a slot
 * redraws the selection alone. The drop and complete buttons hand the selected index to
 * MissionRules and leave the redraw to the change event. The selection is kept as an index, so the
 * mission behind it is read anew at each refresh.
 */
#include "shell/missions/MissionUI.h"

#include "data/RewardData.h"
#include "engine/Log.h"
#include "progression/MissionRules.h"
#include "progression/MissionText.h"
#include "save/GameSave.h"
#include "shell/VillageUI.h"
#include "framework/ui/UIManager.h"

namespace Korvane::Mission {

void MissionUI::OnLayoutLoaded() {
    bool whole = true;
    // Layout names count from 1 while slots count from 0, so missionSlot1 reports 0. Bind stands
    // before && whole so that a failed slot does not keep the later ones from being bound.
    for (int i = 0; i < Mission::MissionSlotCount; ++i)
        whole = _slots[i].Bind(FindByName("missionSlot" + std::to_string(i + 1)), i, [this](int slot) { SelectSlot(slot); }) && whole;
    _selectInfo = FindByName("MissionSelectInfo");
    _selectText = FindByName<Engine::Text>("selectText");
    _hint = FindByName("selectHint");
    whole = _rewards[0].Bind(FindByName("reward1")) && whole;
    whole = _rewards[1].Bind(FindByName("reward2")) && whole;
    _dropButton = FindByName<Engine::Button>("dropButton");
    _completeButton = FindByName<Engine::Button>("completeButton");
    if (_dropButton) _dropButton->onClick.Subscribe([this] { OnClickDrop(); });
    if (_completeButton) _completeButton->onClick.Subscribe([this] { OnClickComplete(); });
    if (auto* close = FindByName<Engine::Button>("CloseButton")) close->onClick.Subscribe([this] { Close(); });
    if (!whole || !_selectInfo || !_selectText || !_dropButton || !_completeButton)
        Engine::Log::Error("MissionUI layout lacks a part of its slots or selection panel");
}

// Lowers the village's bottom canvas for as long as the window is open; OnCloseStart raises it
// again. The village window may be absent, in which case this step is skipped.
void MissionUI::OnOpenStart() {
    Nuvio::BaseUI::OnOpenStart();
    if (auto* village = Nuvio::UIManager::Instance ? Nuvio::UIManager::Instance->GetUI<VillageUI>() : nullptr)
        village->SetBottomCanvasDown(true);
    if (GameSave::CurrentPlayData)
        _changed = GameSave::CurrentPlayData->mission.OnMissionInfoChanged.SubscribeScoped([this] { RefreshAll(); });
    // An earlier opening may have left a choice behind; -1 starts with no slot marked and the hint
    // visible.
    _selected = -1;
    RefreshAll();
}

void MissionUI::OnCloseStart() {
    Nuvio::BaseUI::OnCloseStart();
    _changed.Reset();
    if (auto* village = Nuvio::UIManager::Instance ? Nuvio::UIManager::Instance->GetUI<VillageUI>() : nullptr)
        village->SetBottomCanvasDown(false);
}

// Covers a window destroyed without a close, since the callback captures this and must not outlive
// it.
void MissionUI::OnDestroy() {
    _changed.Reset();
    Nuvio::BaseUI::OnDestroy();
}

bool MissionUI::OnBackButton() {
    Close();
    return true;
}

// The loop stops at the shorter of the slot views and the saved progress. The selection panel is
// redrawn too, as the change may concern the selected mission.
void MissionUI::RefreshAll() {
    if (!GameSave::CurrentPlayData) return;
    auto& progress = GameSave::CurrentPlayData->mission.progress;
    for (int i = 0; i < Mission::MissionSlotCount && i < static_cast<int>(progress.size()); ++i) _slots[i].Refresh(progress[i]);
    RefreshSelection();
}

void MissionUI::SelectSlot(int index) {
    _selected = index;
    RefreshSelection();
}

void MissionUI::RefreshSelection() {
    for (int i = 0; i < Mission::MissionSlotCount; ++i) _slots[i].SetSelected(i == _selected);
    const ObscuredMissionSave* slot = nullptr;
    if (GameSave::CurrentPlayData && _selected >= 0 && _selected < Mission::MissionSlotCount)
        slot = &GameSave::CurrentPlayData->mission.progress[_selected];
    // A selected but empty slot counts as not held: it keeps its mark, while the panel shows the
    // hint and hides the buttons, just as with no selection.
    const bool held = slot && slot->missionData;
    if (_hint) _hint->Show(!held);
    if (_selectText) _selectText->SetText(held ? MissionText::GetLocalizedMissionString(*slot->missionData) : "");
    bool rewardFound = false;
    const std::vector<BaseItem> rewards = held ? MissionRules::GetRewards(slot->missionData->rewardId, &rewardFound) : std::vector<BaseItem>{};
    // Goes through the views, not the rewards, so that spare views are hidden: with one reward the
    // first view shows it and the second disappears.
    for (size_t i = 0; i < _rewards.size(); ++i) {
        const bool shown = i < rewards.size();
        if (_rewards[i].root) _rewards[i].root->Show(shown);
        if (shown) _rewards[i].SetItemInfo(rewards[i].itemID, rewards[i].itemCount);
    }
    if (auto* label = FindByName("rewardLabel")) label->Show(held && !rewards.empty());
    if (_dropButton) _dropButton->Show(held);
    if (_completeButton) {
        _completeButton->Show(held);
        // Testing held first keeps slot from being read while it is null. A mission that is
        // complete but whose reward was not found leaves the button visible and disabled.
        _completeButton->SetInteractable(held && slot->IsComplete() && rewardFound);
    }
}

// The selection stays on the same index afterwards, so the next refresh shows whatever that slot
// then holds, or the hint if it is empty.
void MissionUI::OnClickDrop() {
    if (GameSave::CurrentPlayData && _selected >= 0) MissionRules::DeleteMission(*GameSave::CurrentPlayData, _selected);
}

void MissionUI::OnClickComplete() {
    if (GameSave::CurrentPlayData && _selected >= 0) MissionRules::CompleteMission(*GameSave::CurrentPlayData, _selected);
}

} // namespace Korvane::Mission
