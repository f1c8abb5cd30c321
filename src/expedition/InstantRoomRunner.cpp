#include "expedition/InstantRoomRunner.h"

#include "battle/BattleController.h"
#include "expedition/AreaMap.h"

namespace Korvane {

bool InstantRoomRunner::EndRoom(AreaMap& map) {
    using State = BattleController::BattleState;
    auto* battle = BattleController::Instance;
    if (!battle) return false;
    const State state = battle->CurBattleState;
    if (state != State::Ready && state != State::PlayRoom && state != State::ClearRoom && state != State::SkipRoom)
        return false;
    // A room with no window of its own (event, shop, bonfire before theirs are installed) passes
    // through its own skip as soon as it is ready; each step is taken only from where the room is.
    if (battle->CurBattleState == State::Ready) battle->SetGameState(State::PlayRoom);
    if (battle->CurBattleState == State::PlayRoom) battle->SetGameState(State::ClearRoom);
    battle->SetGameState(State::Map);
    // The battle shows its own map window on Map; a bare model is told here.
    if (!battle->AreaMap()) map.SetSpotClear(true, false);
    return true;
}

} // namespace Korvane
