#include "BattleFight.h"

#include <memory>

#include "CommandLine.h"
#include "ScreenScript.h"
#include "battle/BattleScreen.h"
#include "expedition/AreaWalk.h"
#include "expedition/AutoPlayer.h"
#include "expedition/BattleEventRoom.h"
#include "expedition/BattleEventUI.h"
#include "expedition/BattleShopUI.h"
#include "engine/Application.h"
#include "framework/localization/KorvaneLocalization.h"
#include "framework/ui/UIManager.h"
#include "battle/BattleAutoRun.h"
#include "battle/BattleController.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "puzzle/PuzzleBoard.h"

namespace {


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
    // The route through the spot's area, chosen node by node from the seeded stream.
    std::vector<Korvane::RoomType> route;
    if (!cl.fight) {
        const auto walk = Korvane::AreaWalk::Walk(cl.spot.value_or(1), cl.seed.value_or(1));
        if (walk.ok)
            for (const auto& step : walk.steps) route.push_back(step.resolved);
        else
            Engine::Log::Error("The area of spot " + std::to_string(cl.spot.value_or(1)) + " cannot be walked: " + walk.error);
    }
    Korvane::BattleAutoRun run;
    if (!run.Enter(cl.spot.value_or(1), cl.seed.value_or(1))) return {"spot " + std::to_string(cl.spot.value_or(1)) + ": cannot be played"};
    // Event, bonfire and shop rooms run their scripts in their windows (kept headless), and the
    // auto player answers them, as in the campaign.
    Nuvio::KorvaneLocalization::CreateInstance();
    Nuvio::UIManager::Load();
    Korvane::BattleEventRoom& eventRoom = Korvane::BattleEventRoom::Install(*run.Battle());
    Korvane::BattleEventUI::Follow(eventRoom);
    Korvane::BattleShopUI::Install(eventRoom);
    auto* autoPlayer = Korvane::AutoPlayer::CreateInstance();
    autoPlayer->Seed(cl.seed.value_or(1));
    autoPlayer->StartAutoPlay();
    std::vector<std::string> lines;
    if (cl.fight) {
        lines.push_back(run.PlayRoom(KindOf(cl, run), cl.room.value_or(1)).Line());
    } else {
        lines = run.PlaySpot(route);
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
    if (!run->Enter(cl.spot.value_or(1), cl.seed.value_or(1))) return;
    Korvane::PuzzleBoard* board = run->Board();
    if (!cl.autoplay) board->AutoPlay(); // the player plays: the auto mode goes off again
    auto* battle = run->Battle();
    Korvane::BattleScreen::Open(*battle, board);
    battle->onLeave = [] { Engine::Application::Quit(); };
    // Event-like rooms (event, bonfire, shop) run their scripts in their windows, as in the game.
    Korvane::BattleEventRoom& eventRoom = Korvane::BattleEventRoom::Install(*battle);
    Korvane::BattleEventUI::Follow(eventRoom);
    Korvane::BattleShopUI::Install(eventRoom);
    battle->CurrentRoomNumber = cl.room.value_or(1) - 1;
    battle->StartRoom(KindOf(cl, *run));
    // "defeat": the party falls at once (for the game-over window's screenshot).
    ScreenScript::sceneSteps["defeat"] = [](const std::string&) {
        auto* fight = Korvane::BattleController::Instance;
        if (fight && fight->expeditionInfo) fight->expeditionInfo->SetCurHP(0, false);
    };
}
