#include "battle/BattleScreen.h"

#include "battle/BattleController.h"
#include "battle/BattleFailUI.h"
#include "battle/BattleHudUI.h"
#include "battle/BattlePauseUI.h"
#include "battle/BattleSoundCues.h"
#include "battle/BattleStage.h"
#include "engine/World.h"
#include "framework/scene/BaseScene.h"

#include <vector>
#include "engine/ui/Button.h"
#include "framework/ui/UIManager.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzleBoardInput.h"
#include "puzzle/PuzzleComboHud.h"
#include "puzzle/PuzzleUI.h"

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
    auto* hud = ui->ShowUI<BattleHudUI>();
    if (auto* pause = hud ? hud->FindByName<Engine::Button>("PauseButton") : nullptr)
        pause->onClick.Subscribe([] {
            if (UIManager::Instance) UIManager::Instance->ShowUI<BattlePauseUI>();
        });
    battle.openFailWindow = [](bool canRebirth) {
        if (!UIManager::Instance) return;
        if (auto* fail = UIManager::Instance->ShowUI<BattleFailUI>()) fail->SetCanRebirth(canRebirth);
    };
    return board;
}

void BattleScreen::Close() {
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
