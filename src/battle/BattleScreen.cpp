#include "battle/BattleScreen.h"

#include "battle/BattleController.h"
#include "battle/BattleFailUI.h"
#include "battle/BattleHudUI.h"
#include "battle/BattlePauseUI.h"
#include "battle/BattleSoundCues.h"
#include "battle/BattleStage.h"
#include "battle/KeyHelpUI.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "framework/scene/BaseScene.h"

#include <vector>
#include "engine/ui/Button.h"
#include "framework/ui/UIManager.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzleBoardCursor.h"
#include "puzzle/PuzzleBoardInput.h"
#include "puzzle/PuzzleComboHud.h"
#include "puzzle/PuzzleUI.h"
#include "save/OptionSettings.h"

namespace Korvane {

namespace {
// What the fight covers while it is on screen: the scene it was entered from (the village) and
// the windows that were open then; they come back when it closes.
std::vector<int>& Covered() {
    static std::vector<int> ids;
    return ids;
}

void CoverWhatIsShown() {
    Covered().clear();
    for (const auto& root : Engine::World::Instance().Roots())
        if (dynamic_cast<Nuvio::BaseScene*>(root.get()) && root->ActiveSelf()) Covered().push_back(root->InstanceId());
    if (Nuvio::UIManager* ui = Nuvio::UIManager::Instance; ui && ui->uiRoot)
        for (size_t i = 0; i < ui->uiRoot->ChildCount(); ++i)
            if (Engine::SceneObject* window = ui->uiRoot->Child(i); window->ActiveSelf())
                Covered().push_back(window->InstanceId());
    for (int id : Covered())
        if (Engine::SceneObject* object = Engine::FindLiveObject(id)) object->SetActive(false);
}

void UncoverWhatWasShown() {
    for (int id : Covered())
        if (Engine::SceneObject* object = Engine::FindLiveObject(id)) object->SetActive(true);
    Covered().clear();
}

int& StageId() {
    static int id = 0;
    return id;
}
int& BoardId() {
    static int id = 0;
    return id;
}

Engine::Subscription& FocusLostSubscription() {
    static Engine::Subscription subscription;
    return subscription;
}

void OpenPauseWindow() {
    if (Nuvio::UIManager::Instance) Nuvio::UIManager::Instance->ShowUI<BattlePauseUI>();
}

Engine::Subscription& SlotKeySubscription() {
    static Engine::Subscription subscription;
    return subscription;
}

// F1 in a running room pauses it (the key list covers the board) and shows the keys over the
// pause window, so closing the list leaves the fight paused until the player resumes.
void ShowKeyHelp() {
    const BattleController* battle = BattleController::Instance;
    if (!battle || battle->CurBattleState != BattleState::PlayRoom) return;
    if (!battle->NowPause) OpenPauseWindow();
    KeyHelpUI::Open();
}

// Keys 1 to 5 are the HUD's item slots, left to right, as a tap on the slot (used only in a
// running, unpaused room); F1 the key list.
void OnFightKey(Engine::Key key) {
    if (key == Engine::Key::Help) return ShowKeyHelp();
    const int index = static_cast<int>(key) - static_cast<int>(Engine::Key::Slot1);
    if (index < 0 || index >= ItemSlot::SlotCount || !BattleController::Instance) return;
    BattleController::Instance->items.itemSlot.OnClickItem(index);
}

// Away from the window, the fight stops as the pause button stops it. Only a running room pauses:
// between rooms nothing moves, and an already paused fight keeps the window it has.
void PauseOnFocusLost(BattleController& battle) {
    if (battle.CurBattleState != BattleState::PlayRoom || battle.NowPause) return;
    if (!Save::OptionSettings::LoadFocusPause()) return;
    OpenPauseWindow();
}
} // namespace

void BattleScreen::Install(BattleController& battle) {
    battle.openBattleScreen = [&battle] { return Open(battle); };
    battle.closeBattleScreen = [] { Close(); };
}

PuzzleBoard* BattleScreen::Open(BattleController& battle, PuzzleBoard* board) {
    using Nuvio::UIManager;
    UIManager* ui = UIManager::Instance;
    if (!ui) return board;
    CoverWhatIsShown();
    auto* stage = Engine::World::Instance().Create<BattleStage>();
    stage->sortingOrder = -100; // behind the board and the windows
    StageId() = stage->InstanceId();
    if (!board) {
        board = Engine::World::Instance().Create<PuzzleBoard>();
        board->comboHud = PuzzleComboHud::CreateDefault(board);
        board->UseStandardSounds();
        board->Start();
        BoardId() = board->InstanceId();
    }
    stage->AddChild<BattleSoundCues>();
    board->localPosition = {BoardCentreX, BoardCentreY};
    ui->ShowUI<PuzzleUI>([board](Nuvio::BaseUI* window) { board->SetParent(window); });
    board->AddChild<PuzzleBoardInput>(board);
    board->AddChild<PuzzleBoardCursor>(board);
    SlotKeySubscription() = Engine::Input::Instance().onKey.SubscribeScoped(OnFightKey);
    auto* hud = ui->ShowUI<BattleHudUI>();
    if (auto* pause = hud ? hud->FindByName<Engine::Button>("PauseButton") : nullptr)
        pause->onClick.Subscribe(OpenPauseWindow);
    FocusLostSubscription() = Engine::Input::Instance().onFocusLost.SubscribeScoped([] {
        if (BattleController::Instance) PauseOnFocusLost(*BattleController::Instance);
    });
    battle.openFailWindow = [](bool canRebirth) {
        if (!UIManager::Instance) return;
        if (auto* fail = UIManager::Instance->ShowUI<BattleFailUI>()) fail->SetCanRebirth(canRebirth);
    };
    battle.closeFailWindow = [] {
        if (UIManager::Instance) UIManager::Instance->CloseUI<BattleFailUI>();
    };
    return board;
}

void BattleScreen::Close() {
    FocusLostSubscription().Reset();
    SlotKeySubscription().Reset();
    Nuvio::UIManager* ui = Nuvio::UIManager::Instance;
    if (ui) {
        ui->CloseUI<BattleFailUI>();
        ui->CloseUI<BattlePauseUI>();
        ui->CloseUI<BattleHudUI>();
        ui->CloseUI<PuzzleUI>();
    }
    if (auto* stage = Engine::FindLiveObject(StageId())) stage->Destroy();
    if (auto* board = Engine::FindLiveObject(BoardId())) board->Destroy();
    StageId() = BoardId() = 0;
    UncoverWhatWasShown();
}

} // namespace Korvane
