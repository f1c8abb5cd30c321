/*
 * Keeps a battle state set from outside and passes frame time on only during PlayRoom, together
 * with the board's busy answer.
 */
#include "puzzle/PuzzleSimpleHost.h"

#include "engine/Time.h"

namespace Korvane {

void PuzzleSimpleHost::SetGameState(BattleState newState) {
    if (newState == CurBattleState) return;
    const BattleState previous = CurBattleState;
    // Handlers that read CurBattleState here still see the previous state.
    OnBattleStateChange.Raise(previous, newState);
    CurBattleState = newState;
}

const std::vector<BlockSave>* PuzzleSimpleHost::ResumeBlocks() const {
    return IsLoadedBattle ? &resumeBlocks : nullptr;
}

void PuzzleSimpleHost::Update() {
    if (CurBattleState != BattleState::PlayRoom) return;
    FeedBattleTime(Engine::Time::deltaTime, isBoardBusy && isBoardBusy());
}

} // namespace Korvane
