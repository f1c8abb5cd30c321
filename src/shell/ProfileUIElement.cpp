/*
 * Fills one row of the profile list from a ProfileRow. Bind has to succeed first, because
 * SetProfile and SetSelected use the widget pointers without checking them. SetProfile then writes
 * the texts, with ProgressText building the progress line, and hooks the two buttons.
 */
#include "shell/ProfileUIElement.h"

#include "data/DataManager.h"
#include "data/SpotListData.h"
#include "engine/TextFormat.h"
#include "engine/ui/Localization.h"

namespace Korvane {

bool ProfileUIElement::Bind(Engine::Widget* row) {
    root = row;
    if (!root) return false;
    textName = root->FindByName<Engine::Text>("textName");
    textDate = root->FindByName<Engine::Text>("textDate");
    textProgress = root->FindByName<Engine::Text>("textProgress");
    Button = root->FindByName<Engine::Button>("SelectButton");
    deleteButton = root->FindByName<Engine::Button>("DeleteButton");
    return textName && textDate && textProgress && Button && deleteButton;
}

std::string ProfileUIElement::ProgressText(unsigned playDate, int spotId) {
    // Stays null when there is no data manager, no spot list or no data for the id. All three
    // cases end in the same fallback name, so a row can be drawn before the game data is up.
    const SpotData* spot = nullptr;
    if (DataManager::Instance)
        if (SpotListData* spots = DataManager::Instance->GetSpotListData()) spot = spots->GetSpotData(spotId);
    const std::string spotName = spot ? spot->LocalizedName() : Engine::Localization::Get("System/ClearSpotName");
    return Engine::TextFormat::Of(Engine::Localization::Get("System/Progress"), playDate, spotName);
}

void ProfileUIElement::SetProfile(const Save::ProfileActions::ProfileRow& row, std::function<void()> select,
                                  std::function<void()> remove) {
    _name = row.name;
    textName->SetText(row.name);
    textDate->SetText(row.date);
    // A damaged profile shows a fixed text, and its day and spot id are not read.
    if (row.damaged) textProgress->SetLocalKey("Title/Damaged");
    else textProgress->SetText(ProgressText(row.playDate, row.progressSpotId));
    Button->onClick.Subscribe(std::move(select));
    deleteButton->onClick.Subscribe(std::move(remove));
}

void ProfileUIElement::SetSelected(bool selected) { Button->SetInteractable(!selected); }

} // namespace Korvane
