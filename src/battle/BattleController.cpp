#include "battle/BattleController.h"

#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"

namespace Korvane {

BattleController::BattleController() : Nuvio::StaticInstance<BattleController>("BattleController") {}

void BattleController::SetGameState(BattleState newState) {
    if (newState == CurBattleState) return;
    const BattleState previous = CurBattleState;
    OnBattleStateChange.Raise(previous, newState);
    Engine::Log::Info(Engine::TextFormat::Of("게임 스테이트 변경 {0}({1}) - {2} => {3}", CurrentRoomNumber,
                                             Engine::EnumToString(CurrentRoomType), Engine::EnumToString(previous),
                                             Engine::EnumToString(newState)));
    CurBattleState = newState;
}

void BattleController::Update() {
    if (CurBattleState != BattleState::PlayRoom) return;
    if (isPuzzleBusy && isPuzzleBusy()) return;
    if (NowPause || OnBattleTimeUpdate.Empty()) return;
    OnBattleTimeUpdate.Raise(Engine::Time::deltaTime);
}

} // namespace Korvane
