#include "shell/ProfileUIElement.h"

#include "data/DataManager.h"
#include "data/SpotListData.h"
#include "engine/TextFormat.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Localization.h"

namespace Korvane {

bool ProfileUIElement::Build() {
    if (!Engine::LayoutLoader::LoadInto(LayoutAsset, *this)) return false;
    textName = FindByName<Engine::Text>("textName");
    textDate = FindByName<Engine::Text>("textDate");
    textProgress = FindByName<Engine::Text>("textProgress");
    Button = FindByName<Engine::Button>("SelectButton");
    deleteButton = FindByName<Engine::Button>("DeleteButton");
    if (Button) Button->onClick.Subscribe([this] { OnSelect(); });
    if (deleteButton) deleteButton->onClick.Subscribe([this] { OnDelete(); });
    return textName && textDate && textProgress && Button;
}

std::string ProfileUIElement::ProgressText(unsigned playDate, int spotId) {
    const SpotData* spot = nullptr;
    if (DataManager::Instance)
        if (SpotListData* spots = DataManager::Instance->GetSpotListData()) spot = spots->GetSpotData(spotId);
    const std::string spotName = spot ? spot->LocalizedName() : Engine::Localization::Get("System/ClearSpotName");
    return Engine::TextFormat::Of(Engine::Localization::Get("System/Progress"), playDate, spotName);
}

void ProfileUIElement::SetProfile(const Save::ProfileActions::ProfileRow& row) {
    _name = row.name;
    if (textName) textName->SetText(row.name);
    if (textDate) textDate->SetText(row.date);
    if (textProgress) {
        if (row.damaged) textProgress->SetLocalKey("Title/Damaged");
        else textProgress->SetText(ProgressText(row.playDate, row.progressSpotId));
    }
}

void ProfileUIElement::SetSelected(bool selected) {
    if (Button) Button->SetInteractable(!selected);
}

void ProfileUIElement::OnSelect() {
    if (onSelect) onSelect(this);
}

void ProfileUIElement::OnDelete() {
    if (onDelete) onDelete(this);
}

} // namespace Korvane
