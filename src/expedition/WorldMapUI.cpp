#include "expedition/WorldMapUI.h"

#include "data/DataManager.h"
#include "data/SpotListData.h"
#include "engine/AudioClipLibrary.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "expedition/SpotResourceInfo.h"
#include "expedition/WorldMap.h"
#include "expedition/WorldMapProgress.h"
#include "expedition/WorldMapSpotEntry.h"
#include "framework/audio/SoundManager.h"
#include "save/GameSave.h"

namespace Korvane {

namespace {
int SpotProgress() { return GameSave::CurrentPlayData ? static_cast<int>(GameSave::CurrentPlayData->spotProgress) : 0; }

void PlayClick(const std::string& clip) {
    if (Nuvio::SoundManager::Instance)
        Nuvio::SoundManager::Instance->PlaySfxOneShot(Engine::AudioClipLibrary::Instance().Find(clip), 1.0f);
}
} // namespace

void WorldMapUI::OnLayoutLoaded() {
    textSpotName = FindByName<Engine::Text>("textSpotName");
    textSpotResources = FindByName<Engine::Text>("textSpotResources");
    if (auto* holder = FindByName("resourceInfo")) {
        resourceInfo = holder->AddChild<SpotResourceInfo>();
        resourceInfo->Stretch();
        resourceInfo->Build();
    }
    if (auto* area = FindByName("MapArea")) {
        worldMap = area->AddChild<WorldMap>();
        worldMap->Stretch();
        worldMap->spotProgress = SpotProgress;
        worldMap->onSelect = [this](WorldMapSpotButton* b, bool sound) { OnSelect(b, sound); };
        worldMap->onDeselect = [this] { OnDeselect(); };
        worldMap->onTap = [this](WorldMapSpotButton* b) { OnTap(b); };
        worldMap->Build();
    }
    if (!textSpotName || !textSpotResources || !resourceInfo || !worldMap)
        Engine::Log::Error("WorldMapUI layout lacks its name, resource label, icons or map area");
    if (auto* name = FindByName<Engine::Button>("SpotNameButton"))
        name->onClick.Subscribe([this] {
            if (worldMap) worldMap->TapSelected();
        });
    if (auto* village = FindByName<Engine::Button>("VillageButton")) village->onClick.Subscribe([this] { OnClickVillage(); });
    if (auto* close = FindByName<Engine::Button>("CloseButton")) close->onClick.Subscribe([this] { OnClickClose(); });
}

void WorldMapUI::ShowLabels(bool show) {
    if (auto* name = FindByName("SpotNameButton")) name->Show(show);
    if (textSpotResources) textSpotResources->Show(show);
    if (resourceInfo) resourceInfo->Show(show);
    if (auto* hint = FindByName("textHint")) hint->Show(show);
}

void WorldMapUI::OnOpenStart() {
    Nuvio::BaseUI::OnOpenStart();
    ShowLabels(false);
    if (setVillageTouch) setVillageTouch(false);
    if (checkTutorial) checkTutorial(Tutorial::TutorialType::WorldMap);
}

void WorldMapUI::OnOpenEnd() {
    Nuvio::BaseUI::OnOpenEnd();
    if (worldMap) {
        worldMap->Show(true);
        worldMap->SelectNextTarget();
    }
}

void WorldMapUI::OnCloseEnd() {
    if (worldMap) worldMap->Show(false);
    if (setVillageTouch) setVillageTouch(true);
    Nuvio::BaseUI::OnCloseEnd();
}

bool WorldMapUI::OnBackButton() {
    OnClickClose();
    return true;
}

void WorldMapUI::OnSelect(WorldMapSpotButton* button, bool withSound) {
    ShowLabels(true);
    const int progress = SpotProgress();
    const bool locked = WorldMapProgress::IsLocked(button->spotType, progress);
    if (textSpotName) {
        textSpotName->SetLocalKey(locked ? "QuestionMark" : button->spotName);
        textSpotName->color = button->SelectionColor();
    }
    if (textSpotResources && textSpotName)
        textSpotResources->SetLocalKey("UI/SpotResource", {textSpotName->GetText()});
    const SpotData* spot = nullptr;
    if (button->spotType != WorldMapButtonType::Linuas && DataManager::Instance)
        if (SpotListData* list = DataManager::Instance->GetSpotListData())
            spot = list->GetSpotData(static_cast<int>(button->spotType));
    if (resourceInfo) resourceInfo->SetSpot(spot);
    // "Tap again to set out" only where a tap can set out.
    if (auto* hint = FindByName("textHint")) hint->Show(!locked && button->spotType != WorldMapButtonType::Linuas);
    if (withSound) PlayClick(button->clickSoundClip);
}

void WorldMapUI::OnDeselect() { ShowLabels(false); }

void WorldMapUI::OnTap(WorldMapSpotButton* button) {
    PlayClick(button->clickSoundClip);
    if (button->spotType == WorldMapButtonType::Linuas) return;
    if (!WorldMapSpotEntry::Enter(static_cast<int>(button->spotType))) return;
    // The expedition takes the screen: the map and the menu bar's choice go.
    Close();
    if (deselectVillageMenu) deselectVillageMenu();
}

void WorldMapUI::OnClickVillage() {
    Close();
    if (openVillage) openVillage();
}

void WorldMapUI::OnClickClose() {
    Close();
    if (deselectVillageMenu) deselectVillageMenu();
}

} // namespace Korvane
