/*
 * Binds the village screen's layout to its buttons and counters and decides which window opens
 * over it. A press on the menu bar travels from the button controller through OnMenuSelected to an
 * OnSelect or OnDeselect method, which opens or closes the matching window. Window open and close
 * events take another path: they recheck the covering windows and move the bottom canvas to a
 * lower or upper render layer. Static hooks in ItemCount and WorldMapUI are shared with other
 * windows. The hooks that capture this screen must be cleared before it goes, which OnDestroy
 * does.
 */
#include "shell/VillageUI.h"

#include "data/SoundNames.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/AudioClipLibrary.h"
#include "framework/audio/SoundManager.h"
#include "framework/ui/Korvane_Layer.h"
#include "framework/ui/UIManager.h"
#include "expedition/WorldMapUI.h"
#include "save/GameSave.h"
#include "shell/HorizontalButtonController.h"
#include "shell/OptionUI.h"
#include "shell/VillageScene.h"
#include "shell/VillageTouchSurface.h"
#include "shell/inventory/InventoryUI.h"
#include "shell/inventory/ItemInfoUI.h"
#include "shell/levelup/BlockLevelUpUI.h"
#include "shell/tutorial/TutorialHooks.h"
#include "shell/views/ItemCount.h"
#include "shell/mastery/MasteryUI.h"
#include "shell/missions/MissionStateIcon.h"
#include "shell/missions/MissionUI.h"
#include "shell/encyclopedia/EncyclopediaUI.h"
#include "shell/history/RunHistoryUI.h"
#include "shell/shop/VillageShopUI.h"
#include "progression/MissionRules.h"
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
    // A missing text is logged and setup goes on. RefreshName checks _textName for null for that
    // reason.
    if (!_textName || !day || !coin || !ore || !food)
        Engine::Log::Error("VillageUI layout lacks a text of its header (name, day or counters)");
    villageBGM = Engine::AudioClipLibrary::Instance().Find(SoundNames::VillageBGM);
    if (!bottomCanvas || !villageButtons || !FindByName("MenuButtons") || !_touchObject)
        Engine::Log::Error("VillageUI layout lacks its bottom canvas, village buttons, menu bar or touch surface");
    // The surface reports only a horizontal distance; turning it into camera movement is left to
    // OnVillageDrag.
    if (_touchObject) _touchObject->onDrag = [this](float dx) { OnVillageDrag(dx); };
    if (auto* option = FindByName<Engine::Button>("OptionButton")) option->onClick.Subscribe([this] { OnClickOption(); });
    if (auto* mission = FindByName<Engine::Button>("MissionButton"))
        mission->onClick.Subscribe([this] { OnClickMissionUI(); });
    // The button is looked up again as a plain widget, because here it serves as the parent of the
    // state icon. The icon is handed the missionComplete widget.
    if (auto* mission = FindByName("MissionButton")) mission->AddChild<Mission::MissionStateIcon>(FindByName("missionComplete"));
    if (auto* bag = FindByName<Engine::Button>("InventoryButton")) bag->onClick.Subscribe([this] { OnClickInventory(); });
    if (auto* runs = FindByName<Engine::Button>("RunHistoryButton"))
        runs->onClick.Subscribe([] { Nuvio::UIManager::Instance->ShowUI<RunHistoryUI>(); });
    // The header's counters open the information window of what the player holds; any item count
    // of the village's windows opens it through the views' hook.
    for (auto [chip, id] : {std::pair{"CoinChip", Inventory::Item_Coin}, std::pair{"OreChip", Inventory::Item_Stone},
                            std::pair{"FoodChip", Inventory::Item_Grape}})
        if (auto* button = FindByName<Engine::Button>(chip)) button->onClick.Subscribe([id] { ItemInfoUI::OpenMine(id); });
    // This hook is a single static slot, so item counts in other windows reach ItemInfoUI without
    // knowing this screen. It captures nothing, and OnDestroy empties it.
    ItemCount::openItemInfo = [](int itemID, int itemCount) { ItemInfoUI::Open(itemID, itemCount); };
    HookMenu();
}

void VillageUI::HookMenu() {
    _horizontalButtonController.Build(FindByName("MenuButtons"));
    // The controller reports a button by its position, so the order of the buttons under
    // MenuButtons has to match MenuIndex.
    _horizontalButtonController.onSelect.Subscribe([this](int i) { OnMenuSelected(i, true); });
    _horizontalButtonController.onDeselect.Subscribe([this](int i) { OnMenuSelected(i, false); });
    // The village buttons and an open menu window exclude each other: the buttons hide when
    // something is selected and come back once nothing is. Both callbacks test the pointer when
    // they run, as the layout may lack the widget.
    _horizontalButtonController.onAllReleased.Subscribe([this] {
        if (villageButtons) villageButtons->Show(true);
    });
    _horizontalButtonController.onAnySelected.Subscribe([this] {
        if (villageButtons) villageButtons->Show(false);
    });
}

void VillageUI::OnMenuSelected(int index, bool selected) {
    // Index 3 with selected true, for instance, ends in OnSelectWorldMap, and the same index with
    // false in OnDeselectWorldMap. An index outside the enum is ignored. A new menu button needs
    // both an enum value and a case here.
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
    // Subscribing waits until the screen opens, since it needs the UIManager instance.
    FollowCoveringWindows();
    // The mission button's slots: stored missions resolved, empty ones refilled from a new day.
    if (GameSave::CurrentPlayData) Mission::MissionRules::InitMissionInfos(*GameSave::CurrentPlayData);
    Tutorial::TutorialHooks::OnVillageOpened();
}

void VillageUI::FollowCoveringWindows() {
    auto* ui = Nuvio::UIManager::Instance;
    // The screen can open more than once, and an active subscription means the events are already
    // followed. Without this test each opening would subscribe again.
    if (!ui || _openSub.Active()) return;
    _openSub = ui->OnUIOpen.SubscribeScoped([this](const std::string&) { RefreshBottomCanvas(); });
    _closeSub = ui->OnUIClose.SubscribeScoped([this](const std::string&) { RefreshBottomCanvas(); });
    // Windows that opened before the subscription raised no event here, so their state is read
    // once by hand.
    RefreshBottomCanvas();
}

void VillageUI::RefreshBottomCanvas() {
    // A popup or the options over the village must hold every touch, the menu bar's included.
    bool covered = false;
    // The whole list is asked again on each event, with no running count to keep in step. If
    // InventoryUI and ItemInfoUI are both open and one closes, the other still keeps the bar down.
    // A new covering window must be added to CoveringWindows by its UI name.
    for (const char* name : CoveringWindows) covered = covered || Nuvio::UIManager::Instance->GetActivatedUI(name);
    SetBottomCanvasDown(covered);
}

void VillageUI::OnDestroy() {
    // The hook is static and would outlast this screen, so it is emptied here.
    ItemCount::openItemInfo = nullptr;
    // The world map's hooks point at this screen.
    WorldMapUI::setVillageTouch = nullptr;
    WorldMapUI::deselectVillageMenu = nullptr;
    WorldMapUI::openVillage = nullptr;
    // Both callbacks capture this screen, so they are dropped before the base class tears it down.
    _openSub.Reset();
    _closeSub.Reset();
    Nuvio::BaseUI::OnDestroy();
}

void VillageUI::Update() {
    // A cloud load over the village may change the chosen profile.
    RefreshName();
}

void VillageUI::RefreshName() {
    // Update calls this continually, so the text is set only when the profile name differs from
    // what is shown.
    if (_textName && _textName->GetText() != GameSave::UserProfile.lastPlayedProfile)
        _textName->SetText(GameSave::UserProfile.lastPlayedProfile);
}

namespace {

// A menu window opens with its button's selection and closes with its release.
template <typename T>
void ShowWindow(bool shown) {
    // The window type is the template argument, so one helper serves the menu windows, the
    // inventory and the options. Without a UIManager the request is dropped.
    auto* ui = Nuvio::UIManager::Instance;
    if (!ui) return;
    if (shown) ui->ShowUI<T>();
    else ui->CloseUI<T>();
}

} // namespace

void VillageUI::OnSelectLevelUpUI() { ShowWindow<BlockLevelUpUI>(true); }
void VillageUI::OnDeselectLevelUpUI() { ShowWindow<BlockLevelUpUI>(false); }
void VillageUI::OnSelectMastery() { ShowWindow<MasteryUI>(true); }
void VillageUI::OnDeselectMastery() { ShowWindow<MasteryUI>(false); }
void VillageUI::OnSelectOutgameShop() { ShowWindow<VillageShopUI>(true); }
void VillageUI::OnDeselectOutgameShop() { ShowWindow<VillageShopUI>(false); }
void VillageUI::OnSelectEncyclopedia() { ShowWindow<EncyclopediaUI>(true); }
void VillageUI::OnDeselectEncyclopedia() { ShowWindow<EncyclopediaUI>(false); }

// The mission, inventory and option windows hang on ordinary buttons. No menu selection belongs to
// them, so they have no deselect counterpart here.
void VillageUI::OnClickMissionUI() {
    if (Nuvio::UIManager::Instance) Nuvio::UIManager::Instance->ShowUI<Mission::MissionUI>();
}
void VillageUI::OnClickInventory() { ShowWindow<InventoryUI>(true); }
void VillageUI::OnClickOption() { ShowWindow<OptionUI>(true); }

void VillageUI::OnSelectWorldMap() {
    // The hooks are set before the map is shown, so they are in place while it opens. They stay
    // set after the map closes, until OnDestroy clears them.
    WorldMapUI::setVillageTouch = [this](bool enable) { SetVillageDragEnable(enable); };
    WorldMapUI::deselectVillageMenu = [this] { HorizontalButtonDeselect(); };
    // The village window is this one, under the map: going back to it releases the menu bar.
    WorldMapUI::openVillage = [this] { HorizontalButtonDeselect(); };
    ShowWindow<WorldMapUI>(true);
}
void VillageUI::OnDeselectWorldMap() { ShowWindow<WorldMapUI>(false); }

void VillageUI::SetBottomCanvasDown(bool down) {
    using Nuvio::Korvane_Layer;
    // UIUpper is the bar's normal layer; Default puts it beneath the windows that cover it.
    if (bottomCanvas) bottomCanvas->renderLayer = down ? Korvane_Layer::RenderLayer_Default : Korvane_Layer::RenderLayer_UIUpper;
}

void VillageUI::SetVillageDragEnable(bool enable) {
    // Dragging is switched by showing or hiding the surface; its onDrag callback stays attached.
    if (_touchObject) _touchObject->Show(enable);
}

void VillageUI::HorizontalButtonDeselect() {
    // Only the controller is told. Menu windows are closed from the onDeselect subscription in
    // HookMenu, so selection and window stay in step.
    _horizontalButtonController.DeselectAll();
}

void VillageUI::OnVillageDrag(float deltaX) {
    // DragToWorld is negative, so the camera moves against the finger: a drag of 200 units gives
    // 200 * -0.005 = -1 world unit. Without a current scene the drag does nothing.
    if (VillageScene* scene = VillageScene::Current()) scene->PanCamera(deltaX * DragToWorld);
}

} // namespace Korvane
