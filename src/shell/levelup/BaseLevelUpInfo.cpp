/*
 * Ties one level track to its copy of the entry template. Bind runs once to find the widgets and
 * load the level table; Show then follows a play data's inventory until Hide. Level, row lookups
 * and level-ups all go through the weakly held play data, so the entry never keeps a save alive
 * and answers with null or a refusal when there is none.
 */
#include "shell/levelup/BaseLevelUpInfo.h"

#include "engine/Log.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Palette.h"
#include "framework/localization/Korvane_String.h"

namespace Korvane {

// The inventory callback captures this, so it must be gone before the entry is.
BaseLevelUpInfo::~BaseLevelUpInfo() { Hide(); }

bool BaseLevelUpInfo::Bind(Engine::Widget* entry, std::function<void(BaseLevelUpInfo&)> onSelect) {
    root = dynamic_cast<Engine::Button*>(entry);
    if (!root) return false;
    textCurrentLevel = root->FindByName<Engine::Text>("textCurrentLevel");
    selectObject = root->FindByName("selectObject");
    localName = root->FindByName<Engine::Text>("textName");
    imageIcon = root->FindByName<Engine::Image>("imageIcon");
    root->SetName("LevelUpEntry_" + _track.KeyName());
    if (localName) localName->SetLocalKey(_track.NameKey());
    if (imageIcon) imageIcon->image = _track.IconPath();
    root->onClick.Subscribe([this, onSelect] { onSelect(*this); });
    // A table that fails to load is only logged; the result of Bind speaks for the widgets alone.
    if (!_track.Load()) Engine::Log::Error(_track.KeyName() + " 레벨 테이블을 읽지 못했습니다.");
    return textCurrentLevel && selectObject && localName && imageIcon;
}

void BaseLevelUpInfo::Show(const std::shared_ptr<UserPlayData>& playData) {
    // Drops any earlier subscription first, so showing the entry twice does not leave two
    // callbacks running.
    Hide();
    _playData = playData;
    if (playData)
        _itemSub = playData->inventory.OnItemCountChangeCallback.Subscribe([this](int, int) { _UpdateUI(); });
    SetSelected(false);
    _UpdateUI();
}

void BaseLevelUpInfo::Hide() {
    // If the play data is already gone there is nothing to unsubscribe from, and only the id is
    // reset.
    if (auto data = _playData.lock(); data && _itemSub) data->inventory.OnItemCountChangeCallback.Unsubscribe(_itemSub);
    _itemSub = 0;
    _playData.reset();
}

const BaseLevel* BaseLevelUpInfo::GetBaseLevelInfo() const {
    auto data = _playData.lock();
    return data ? _track.GetBaseLevelInfo(*data) : nullptr;
}

const BaseLevel* BaseLevelUpInfo::GetNextLevelInfo() const {
    auto data = _playData.lock();
    return data ? _track.GetNextLevelInfo(*data) : nullptr;
}

LevelUpRefusal BaseLevelUpInfo::OnClickLevelUp() {
    auto data = _playData.lock();
    // With no play data the refusal is NoTable too, so that value does not prove the table is
    // missing.
    if (!data) return LevelUpRefusal::NoTable;
    const LevelUpRefusal result = _track.LevelUp(*data);
    _UpdateUI();
    return result;
}

void BaseLevelUpInfo::SetSelected(bool selected) {
    if (selectObject) selectObject->Show(selected);
    // The edge says it too, so the choice reads at a glance.
    if (root) root->borderColor = Engine::Palette::Resolve(selected ? "goldLight" : "slateLight").value_or(root->borderColor);
}

void BaseLevelUpInfo::_UpdateUI() {
    auto data = _playData.lock();
    if (!textCurrentLevel || !data) return;
    const int level = _track.CurrentLevel(*data);
    if (!_track.GetLevelInfo(level)) Engine::Log::Error("levelInfo가 null입니다.");
    // The label shows the level the player has, row or not; at the top it says so.
    textCurrentLevel->SetText(level >= _track.MaxLevel() && _track.MaxLevel() > 0
                                  ? "Lv." + Engine::Localization::Get("UI/Max")
                                  : Nuvio::Korvane_String::ToLevelString(level));
}

} // namespace Korvane
