#include "expedition/InstantRoomRunner.h"

#include "battle/BattleController.h"
#include "expedition/AreaMap.h"

namespace Korvane {

bool InstantRoomRunner::EndRoom(AreaMap& map) {
    using State = BattleController::BattleState;
    auto* battle = BattleController::Instance;
    if (!battle || battle->CurBattleState != State::Ready) return false;
    battle->SetGameState(State::PlayRoom);
    battle->SetGameState(State::ClearRoom);
    battle->SetGameState(State::Map);
    // The battle shows its own map window on Map; a bare model is told here.
    if (!battle->AreaMap()) map.SetSpotClear(true, false);
    return true;
}

} // namespace Korvane
