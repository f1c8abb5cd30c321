#include "BattleFight.h"

#include <memory>

#include "CommandLine.h"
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
    auto& run = Live();
    run = std::make_unique<Korvane::BattleAutoRun>();
    if (!run->Enter(cl.spot.value_or(1), cl.seed.value_or(1))) return;
    if (!cl.autoplay) run->Board()->AutoPlay(); // the player plays: the auto mode goes off again
    auto* battle = run->Battle();
    battle->CurrentRoomNumber = cl.room.value_or(1) - 1;
    battle->StartRoom(KindOf(cl, *run));
}
