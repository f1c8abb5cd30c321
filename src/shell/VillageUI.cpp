#include "shell/VillageUI.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/AudioClipLibrary.h"
#include "framework/audio/SoundManager.h"
#include "framework/ui/Korvane_Layer.h"
#include "framework/ui/UIManager.h"
#include "save/GameSave.h"
#include "shell/HorizontalButtonController.h"
#include "shell/OptionUI.h"
#include "shell/VillageScene.h"
#include "shell/VillageTouchSurface.h"
#include "shell/views/PlayDateInfo.h"
#include "shell/views/UserCoin.h"
#include "shell/views/UserIron.h"
#include "shell/views/UserWood.h"

namespace Korvane {

void VillageUI::OnLayoutLoaded() {
    bottomCanvas = FindByName<Engine::Canvas>("bottomCanvas");
    villageButtons = FindByName("villageButtons");
    // The drag surface lies under every other control of the screen.
    if (auto* area = FindByName("TouchArea")) {
        _touchObject = area->AddChild<VillageTouchSurface>();
        _touchObject->Stretch();
    }
    _textName = FindByName<Engine::Text>("textProfileName");
    // The day and the counters show themselves while the screen is shown.
    // Each is attached on its own: one missing text leaves the others working.
    const bool day = PlayDateInfo::Attach<PlayDateInfo>(FindByName<Engine::Text>("textDay"));
    const bool coin = UserCoin::Attach<UserCoin>(FindByName<Engine::Text>("textCoin"));
    const bool ore = UserIron::Attach<UserIron>(FindByName<Engine::Text>("textOre"));
    const bool food = UserWood::Attach<UserWood>(FindByName<Engine::Text>("textFood"));
    if (!_textName || !day || !coin || !ore || !food)
        Engine::Log::Error("VillageUI layout lacks a text of its header (name, day or counters)");
    villageBGM = Engine::AudioClipLibrary::Instance().Find("Music/Village");
    if (!bottomCanvas || !villageButtons || !FindByName("MenuButtons") || !_touchObject)
        Engine::Log::Error("VillageUI layout lacks its bottom canvas, village buttons, menu bar or touch surface");
    if (_touchObject) _touchObject->onDrag = [this](float dx) { OnVillageDrag(dx); };
    if (auto* option = FindByName<Engine::Button>("OptionButton")) option->onClick.Subscribe([this] { OnClickOption(); });
    if (auto* mission = FindByName<Engine::Button>("MissionButton"))
        mission->onClick.Subscribe([this] { OnClickMissionUI(); });
    HookMenu();
}

void VillageUI::HookMenu() {
    _horizontalButtonController.Build(FindByName("MenuButtons"));
    _horizontalButtonController.onSelect.Subscribe([this](int i) { OnMenuSelected(i, true); });
    _horizontalButtonController.onDeselect.Subscribe([this](int i) { OnMenuSelected(i, false); });
    _horizontalButtonController.onAllReleased.Subscribe([this] {
        if (villageButtons) villageButtons->Show(true);
    });
    _horizontalButtonController.onAnySelected.Subscribe([this] {
        if (villageButtons) villageButtons->Show(false);
    });
}

void VillageUI::OnMenuSelected(int index, bool selected) {
    switch (index) {
    case LevelUp: selected ? OnSelectLevelUpUI() : OnDeselectLevelUpUI(); break;
    case Mastery: selected ? OnSelectMastery() : OnDeselectMastery(); break;
    case OutgameShop: selected ? OnSelectOutgameShop() : OnDeselectOutgameShop(); break;
    case WorldMap: selected ? OnSelectWorldMap() : OnDeselectWorldMap(); break;
    case Encyclopedia: selected ? OnSelectEncyclopedia() : OnDeselectEncyclopedia(); break;
    default: break;
    }
}

void VillageUI::OnOpenStart() {
    Nuvio::BaseUI::OnOpenStart();
    if (Nuvio::SoundManager::Instance) Nuvio::SoundManager::Instance->PlayBGM(villageBGM, false, true, -1.0f);
    RefreshName();
    FollowCoveringWindows();
    // A pending village tutorial starts here once the tutorials are built.
}

void VillageUI::FollowCoveringWindows() {
    auto* ui = Nuvio::UIManager::Instance;
    if (!ui || _openSub.Active()) return;
    _openSub = ui->OnUIOpen.SubscribeScoped([this](const std::string&) { RefreshBottomCanvas(); });
    _closeSub = ui->OnUIClose.SubscribeScoped([this](const std::string&) { RefreshBottomCanvas(); });
    RefreshBottomCanvas();
}

void VillageUI::RefreshBottomCanvas() {
    // A popup or the options over the village must hold every touch, the menu bar's included.
    bool covered = false;
    for (const char* name : CoveringWindows) covered = covered || Nuvio::UIManager::Instance->GetActivatedUI(name);
    SetBottomCanvasDown(covered);
}

void VillageUI::OnDestroy() {
    _openSub.Reset();
    _closeSub.Reset();
    Nuvio::BaseUI::OnDestroy();
}

void VillageUI::Update() {
    Nuvio::BaseUI::Update();
    // A cloud load over the village may change the chosen profile.
    RefreshName();
}

void VillageUI::RefreshName() {
    if (_textName && _textName->GetText() != GameSave::UserProfile.lastPlayedProfile)
        _textName->SetText(GameSave::UserProfile.lastPlayedProfile);
}

void VillageUI::OnClickOption() {
    if (Nuvio::UIManager::Instance) Nuvio::UIManager::Instance->ShowUI<OptionUI>();
}

void VillageUI::SetBottomCanvasDown(bool down) {
    using Nuvio::Korvane_Layer;
    if (bottomCanvas) bottomCanvas->renderLayer = down ? Korvane_Layer::RenderLayer_Default : Korvane_Layer::RenderLayer_UIUpper;
}

void VillageUI::SetVillageDragEnable(bool enable) {
    if (_touchObject) _touchObject->Show(enable);
}

void VillageUI::HorizontalButtonDeselect() {
    _horizontalButtonController.DeselectAll();
}

void VillageUI::OnVillageDrag(float deltaX) {
    if (VillageScene* scene = VillageScene::Current()) scene->PanCamera(deltaX * DragToWorld);
}

} // namespace Korvane
