/*
 * Draws one mission slot from its saved data and reports taps on it by slot number. Bind comes
 * first; Refresh then chooses between the empty note and one of two views.
 */
#include "shell/missions/MissionInfo.h"

#include "progression/MissionText.h"

namespace Korvane::Mission {

bool MissionInfo::Bind(Engine::Widget* group, int slot, std::function<void(int)> onSelect) {
    _root = group;
    if (!group) return false;
    _objectNew = group->FindByName("objectNew");
    _selectMark = group->FindByName("selectMark");
    _views = group->FindByName<Nuvio::ChildSelector>("views");
    _emptyText = group->FindByName<Engine::Text>("textEmpty");
    if (auto* button = dynamic_cast<Engine::Button*>(group))
        button->onClick.Subscribe([slot, onSelect = std::move(onSelect)] { onSelect(slot); });
    // Refresh selects child 0 for a running mission and child 1 for a complete one, so views needs
    // at least two children.
    return _objectNew && _views && _emptyText && _views->ChildCount() >= 2;
}

void MissionInfo::Refresh(ObscuredMissionSave& slot) {
    if (!_views) return;
    if (_objectNew) _objectNew->Show(slot.isNew && slot.missionData);
    // The flag is cleared in the save slot itself, after the mark was set from it, so the next
    // Refresh hides the mark.
    slot.isNew = false;
    if (!slot.missionData) {
        _views->HideAll();
        if (_emptyText) _emptyText->Show(true);
        return;
    }
    if (_emptyText) _emptyText->Show(false);
    // The text widgets are looked up inside the selected view, as both looks use the same names.
    auto* view = _views->Select<Engine::Widget>(slot.IsComplete() ? 1 : 0);
    if (!view) return;
    if (auto* text = view->FindByName<Engine::Text>("textMission"))
        text->SetText(MissionText::GetLocalizedMissionString(*slot.missionData));
    if (auto* text = view->FindByName<Engine::Text>("textProgress")) text->SetText(slot.GetProgressString());
}

void MissionInfo::SetSelected(bool selected) {
    if (_selectMark) _selectMark->Show(selected);
}

} // namespace Korvane::Mission
