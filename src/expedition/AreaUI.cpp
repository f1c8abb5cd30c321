/*
 * Connects the area map model with its window and with the battle. OnLayoutLoaded finds the
 * widgets and subscribes to the buttons and the model; LoadArea then gives the model its links to
 * the play data and the battle save. Calls from the battle pass through to the model, whose
 * OnChanged brings the texts up to date. The pause window and the tutorials are reached through
 * static hooks, each tested before use because it may be empty.
 */
#include "expedition/AreaUI.h"

#include "battle/BattleController.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "engine/ui/Button.h"
#include "expedition/AreaGraphView.h"
#include "save/GameSave.h"

namespace Korvane {

void AreaUI::OnLayoutLoaded() {
    _textTitle = FindByName<Engine::Text>("textAreaTitle");
    _textRoom = FindByName<Engine::Text>("textRoom");
    if (auto* area = FindByName("GraphArea")) {
        _graphView = area->AddChild<AreaGraphView>();
        _graphView->Stretch();
        // The view keeps a plain pointer to this window's own map, so it must not be used after
        // the window is gone.
        _graphView->map = &_map;
        _graphView->raycastTarget = true;
    }
    if (!_graphView || !_textTitle || !_textRoom) Engine::Log::Error("AreaUI layout lacks its graph area, title or room count");
    if (auto* b = FindByName<Engine::Button>("InventoryButton")) {
        b->onClick.Subscribe([this] { OnClickInventory(); });
        // The hook is looked at once, here, so it must be installed before the layout loads for
        // the button to be enabled.
        b->SetInteractable(static_cast<bool>(showPauseWindow));
    }
    if (auto* b = FindByName<Engine::Button>("LeaveButton")) b->onClick.Subscribe([this] { OnClickLeave(); });
    if (auto* b = FindByName<Engine::Button>("QuestionButton")) b->onClick.Subscribe([this] { OnClickQuestion(); });
    _map.OnChanged.Subscribe([this](bool) { RefreshTexts(); });
}

void AreaUI::OnOpenStart() {
    Nuvio::BaseUI::OnOpenStart();
    CheckTutorials();
}

void AreaUI::CheckTutorials() {
    // OnOpenStart and Open both come here, so the hook can be asked more than once for the same
    // room. Rooms after number 1 ask for nothing.
    if (!checkTutorial || !BattleController::Instance) return;
    const int room = BattleController::Instance->CurrentRoomNumber;
    if (room == 0) checkTutorial(Tutorial::TutorialType::AreaMap);
    else if (room == 1) checkTutorial(Tutorial::TutorialType::AreaMap_Question);
}

void AreaUI::Open() {
    if (IsShowing()) return;
    Show(true);
    CheckTutorials();
    RefreshTexts();
}

void AreaUI::Close() {
    // While a room is being entered the expedition goes on, so the window is only hidden. Falling
    // through to ForgetArea here would drop the graph choice in the middle of the expedition.
    if (_map.IsEntering()) {
        Show(false);
        return;
    }
    _map.ForgetArea();
    Nuvio::BaseUI::Close();
}

void AreaUI::LoadArea(int spotId) {
    AreaMap::Context context;
    // The context takes raw addresses inside the play data and the battle save, so it must be set
    // again when either object is replaced. Without them its pointers stay null.
    if (auto data = GameSave::CurrentPlayData) {
        context.areaSave = &data->spotArea;
        context.savePlayData = [] { GameSave::SaveCurrentUserPlayData(); };
    }
    if (auto* battle = BattleController::Instance; battle && battle->battleSave) {
        context.record.clearedArea = &battle->battleSave->clearedArea;
        context.record.lastSelectedArea = &battle->battleSave->lastSelectedArea;
    }
    context.random = &Engine::Random::Rules();
    _map.SetContext(std::move(context));
    _map.LoadArea(spotId);
    RefreshTexts();
}

void AreaUI::SetSpotClear(bool resetPosition, bool isInit) { _map.SetSpotClear(resetPosition, isInit); }
void AreaUI::SetLoadedClearArea() { _map.SetLoadedClearArea(); }
void AreaUI::EnterLastSelected() { _map.EnterLastSelected(); }

bool AreaUI::OnBackButton() {
    auto* battle = BattleController::Instance;
    // True means that this press opened the pause window. In another battle state, with that
    // window already up or with no hook, the press is reported as not used.
    if (!battle || battle->CurBattleState != BattleState::Map) return false;
    if (isPauseWindowShowing && isPauseWindowShowing()) return false;
    if (!showPauseWindow) return false;
    showPauseWindow();
    return true;
}

void AreaUI::OnClickInventory() {
    if (showPauseWindow) showPauseWindow();
}

void AreaUI::OnClickLeave() {
    if (auto* battle = BattleController::Instance) battle->LeaveBattle();
}

void AreaUI::OnClickQuestion() {
    if (showTutorialPage) showTutorialPage(Tutorial::TutorialType::AreaMap_RoomInfo);
}

void AreaUI::RefreshTexts() {
    auto* battle = BattleController::Instance;
    // Until the battle has its info the texts stay as they are, so this may be called early.
    if (_textTitle && battle && battle->battleInfo) _textTitle->SetLocalKey(battle->battleInfo->spotData.name);
    if (_textRoom && battle && battle->battleInfo)
        _textRoom->SetLocalKey("UI/AreaMap/Room", {battle->CurrentRoomNumber, battle->battleInfo->MaxRoomCount()});
}

} // namespace Korvane
