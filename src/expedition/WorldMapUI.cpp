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
#include "expedition/SeedEntryUI.h"
#include "expedition/WorldMapSpotEntry.h"
#include "framework/ui/UIManager.h"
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
    if (auto* seed = FindByName<Engine::Button>("SeedButton")) seed->onClick.Subscribe([this] { OnClickSeed(); });
}

void WorldMapUI::ShowLabels(bool show) {
    if (auto* name = FindByName("SpotNameButton")) name->Show(show);
    if (textSpotResources) textSpotResources->Show(show);
    if (resourceInfo) resourceInfo->Show(show);
    if (auto* hint = FindByName("textHint")) hint->Show(show);
    if (auto* seed = FindByName("SeedButton")) seed->Show(show);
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

bool WorldMapUI::CanSetOut(const WorldMapSpotButton* button) const {
    return button && button->spotType != WorldMapButtonType::Linuas &&
           !WorldMapProgress::IsLocked(button->spotType, SpotProgress());
}

void WorldMapUI::OnSelect(WorldMapSpotButton* button, bool withSound) {
    ShowLabels(true);
    _selected = button;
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
    // "Tap again to set out", and setting out from a seed, only where a tap can set out.
    if (auto* hint = FindByName("textHint")) hint->Show(CanSetOut(button));
    if (auto* seed = FindByName("SeedButton")) seed->Show(CanSetOut(button));
    if (withSound) PlayClick(button->clickSoundClip);
}

void WorldMapUI::OnDeselect() {
    ShowLabels(false);
    _selected = nullptr;
}

void WorldMapUI::OnTap(WorldMapSpotButton* button) {
    PlayClick(button->clickSoundClip);
    if (button->spotType == WorldMapButtonType::Linuas) return;
    SetOut(button->spotType, std::nullopt);
}

void WorldMapUI::SetOut(WorldMapButtonType spot, std::optional<std::uint64_t> seed) {
    if (!WorldMapSpotEntry::Enter(static_cast<int>(spot), nullptr, seed)) return;
    // The expedition takes the screen: the map and the menu bar's choice go.
    Close();
    if (deselectVillageMenu) deselectVillageMenu();
}

void WorldMapUI::OnClickSeed() {
    if (!CanSetOut(_selected) || !Nuvio::UIManager::Instance) return;
    auto* window = Nuvio::UIManager::Instance->ShowUI<SeedEntryUI>();
    if (!window) return;
    const WorldMapButtonType spot = _selected->spotType;
    window->Prepare(Engine::Localization::Get(_selected->spotName),
                    [spot](std::uint64_t seed) {
                        // Found again when the seed comes: the map window may have gone meanwhile.
                        auto* ui = Nuvio::UIManager::Instance;
                        if (auto* map = ui ? ui->GetUI<WorldMapUI>() : nullptr) map->SetOut(spot, seed);
                    });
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
