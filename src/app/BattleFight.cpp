#include "BattleFight.h"

#include <memory>

#include "CommandLine.h"
#include "ScreenScript.h"
#include "battle/BattleFailUI.h"
#include "battle/BattleHudUI.h"
#include "battle/BattlePauseUI.h"
#include "battle/BattleStage.h"
#include "engine/Application.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "framework/localization/KorvaneLocalization.h"
#include "framework/ui/UIManager.h"
#include "puzzle/PuzzleBoardInput.h"
#include "puzzle/PuzzleUI.h"
#include "battle/BattleAutoRun.h"
#include "battle/BattleController.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "puzzle/PuzzleBoard.h"

namespace {

constexpr float BoardCentreX = 360.0f;
constexpr float BoardCentreY = 900.0f;

Korvane::RoomType KindOf(const CommandLine& cl, const Korvane::BattleAutoRun& run) {
    if (cl.kind) {
        if (auto kind = Engine::EnumFromName<Korvane::RoomType>(*cl.kind)) return *kind;
        Engine::Log::Error("Unknown room kind '" + *cl.kind + "': playing a Battle room");
        return Korvane::RoomType::Battle;
    }
    return cl.room.value_or(1) >= run.MaxRoom() ? Korvane::RoomType::Boss : Korvane::RoomType::Battle;
}

std::unique_ptr<Korvane::BattleAutoRun>& Live() {
    static std::unique_ptr<Korvane::BattleAutoRun> run;
    return run;
}

} // namespace

std::vector<std::string> BattleFight::RunHeadless(const CommandLine& cl) {
    Korvane::BattleAutoRun run;
    if (!run.Enter(cl.spot.value_or(1), cl.seed.value_or(1))) return {"spot " + std::to_string(cl.spot.value_or(1)) + ": cannot be played"};
    std::vector<std::string> lines;
    if (cl.fight) {
        lines.push_back(run.PlayRoom(KindOf(cl, run), cl.room.value_or(1)).Line());
    } else {
        lines = run.PlaySpot();
    }
    run.Leave();
    return lines;
}

void BattleFight::BuildScene(const CommandLine& cl) {
    using Nuvio::UIManager;
    Nuvio::KorvaneLocalization::CreateInstance();
    UIManager::Load();
    auto& run = Live();
    run = std::make_unique<Korvane::BattleAutoRun>();
    auto* stage = Engine::World::Instance().Create<Korvane::BattleStage>();
    stage->sortingOrder = -100; // behind the board and the windows
    if (!run->Enter(cl.spot.value_or(1), cl.seed.value_or(1))) return;
    Korvane::PuzzleBoard* board = run->Board();
    if (!cl.autoplay) board->AutoPlay(); // the player plays: the auto mode goes off again
    board->localPosition = {BoardCentreX, BoardCentreY};
    UIManager::Instance->ShowUI<Korvane::PuzzleUI>([board](Nuvio::BaseUI* window) { board->SetParent(window); });
    board->AddChild<Korvane::PuzzleBoardInput>(board);
    auto* hud = UIManager::Instance->ShowUI<Korvane::BattleHudUI>();
    if (auto* pause = hud ? hud->FindByName<Engine::Button>("PauseButton") : nullptr)
        pause->onClick.Subscribe([] { UIManager::Instance->ShowUI<Korvane::BattlePauseUI>(); });
    auto* battle = run->Battle();
    battle->openFailWindow = [](bool canRebirth) {
        if (auto* fail = UIManager::Instance->ShowUI<Korvane::BattleFailUI>()) fail->SetCanRebirth(canRebirth);
    };
    battle->onLeave = [] { Engine::Application::Quit(); };
    battle->CurrentRoomNumber = cl.room.value_or(1) - 1;
    battle->StartRoom(KindOf(cl, *run));
    // "defeat": the party falls at once (for the game-over window's screenshot).
    ScreenScript::sceneSteps["defeat"] = [](const std::string&) {
        auto* fight = Korvane::BattleController::Instance;
        if (fight && fight->expeditionInfo) fight->expeditionInfo->SetCurHP(0, false);
    };
    if (!cl.script.empty()) ScreenScript::Start(cl.script);
}
