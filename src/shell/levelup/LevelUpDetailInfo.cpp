/*
 * Shows the selected level-up entry and runs its level-up. Selecting an entry moves the mark from
 * the old one to the new and calls Refresh, which reads the current and next rows through the
 * entry; a click on the button levels up and refreshes again. The panel only points at the entry,
 * which its owner must keep alive.
 */
#include "shell/levelup/LevelUpDetailInfo.h"

#include "engine/Log.h"
#include "engine/ui/Localization.h"
#include "framework/localization/Korvane_String.h"

namespace Korvane {

bool LevelUpDetailInfo::Bind(Engine::Widget* panel) {
    if (!panel) return false;
    targetName = panel->FindByName<Engine::Text>("targetName");
    targetDesc = panel->FindByName<Engine::Text>("targetDesc");
    targetIcon = panel->FindByName<Engine::Image>("targetIcon");
    currentInfo = panel->FindByName<Engine::Text>("currentInfo");
    arrowUI = panel->FindByName("arrowUI");
    nextUI = panel->FindByName("nextUI");
    nextInfo = panel->FindByName<Engine::Text>("nextInfo");
    levelUpButton = panel->FindByName<Engine::Button>("levelUpButton");
    tipInfo = panel->FindByName("tipInfo");
    bool costs = true;
    // Bind stands before "&& costs" so that every slot is bound even after one has failed.
    for (size_t i = 0; i < needItems.size(); ++i)
        costs = needItems[i].Bind(panel->FindByName("NeedItem" + std::to_string(i))) && costs;
    if (levelUpButton) levelUpButton->onClick.Subscribe([this] { OnClickLevelUp(); });
    // arrowUI and nextUI are looked up but not required, so a layout without them still passes.
    return targetName && targetDesc && targetIcon && currentInfo && nextInfo && levelUpButton && tipInfo && costs;
}

void LevelUpDetailInfo::OnSelectLevelUpInfo(BaseLevelUpInfo* selectedInfo) {
    if (_selectedInfo) _selectedInfo->SetSelected(false);
    _selectedInfo = selectedInfo;
    if (_selectedInfo) _selectedInfo->SetSelected(true);
    Refresh();
}

void LevelUpDetailInfo::Refresh() {
    // Selecting null only clears the mark; the panel's texts stay as they were.
    if (!_selectedInfo) return;
    const LevelUpTrack& track = _selectedInfo->Track();
    const BaseLevel* current = _selectedInfo->GetBaseLevelInfo();
    if (!current) {
        // The panel keeps what it showed; the log names the fault.
        Engine::Log::Error("levelInfo가 null입니다.");
        return;
    }
    targetName->SetLocalKey(track.NameKey());
    targetDesc->SetLocalKey(track.DescKey());
    targetIcon->image = track.IconPath();
    currentInfo->SetText(track.GetLevelInfoString(*current));
    const BaseLevel* next = _selectedInfo->GetNextLevelInfo();
    // No next row means the top level: the button, costs and tip are hidden, and the next-level
    // text gives the maximum label.
    if (!next) {
        levelUpButton->Show(false);
        for (CostSlotView& cost : needItems) cost.Hide();
        tipInfo->Show(false);
        nextInfo->SetText(Engine::Localization::Get(Nuvio::Korvane_String::LocalTerm_MaxLevel));
        return;
    }
    nextInfo->SetText(track.GetLevelInfoString(*next));
    // Undoes the hiding done for an entry at its top level, which may have been selected before
    // this one.
    levelUpButton->Show(true);
    // The price of a level-up stands in the row being left: going from level 3 to 4 costs what row
    // 3 lists.
    ShowCosts(*current);
}

void LevelUpDetailInfo::ShowCosts(const BaseLevel& current) {
    const auto ids = current.LevelUpItems();
    const auto counts = current.LevelUpItemCounts();
    bool enough = true;
    // Show stands before "&& enough" so that the remaining slots are still drawn after one falls
    // short. A single short cost turns the button off and the tip on.
    for (size_t i = 0; i < needItems.size(); ++i) enough = needItems[i].Show(ids[i], counts[i]) && enough;
    levelUpButton->SetInteractable(enough);
    tipInfo->Show(!enough);
}

void LevelUpDetailInfo::OnClickLevelUp() {
    if (!_selectedInfo) return;
    // The refusal is not used here; the refresh runs either way and shows whatever level and costs
    // now hold.
    _selectedInfo->OnClickLevelUp();
    Refresh();
}

} // namespace Korvane
