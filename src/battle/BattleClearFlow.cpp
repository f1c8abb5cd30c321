/*
 * Moves the clear window through its stages: ShowRoomClear builds the rewards and, when a block
 * pick is offered, puts the board in select mode. OnClickRewardExit then returns to the map or,
 * after the last room, goes to ShowSpotClear, and one more exit closes that screen. Progress is
 * applied as the spot clear opens, not as it closes.
 */
#include "battle/BattleClearFlow.h"

#include "battle/BattleController.h"
#include "battle/BattleReports.h"
#include "battle/BattleTutorials.h"
#include "battle/SpotClearProgress.h"
#include "puzzle/PuzzleBoard.h"
#include "save/GameSave.h"
#include "save/UserPlayData.h"

namespace Korvane {

void BattleClearFlow::ShowRoomClear(RoomType roomType, bool hasNextSpot) {
    _open = true;
    _spotClear = _showEnding = false;
    _rewards.Build(_battle, roomType, hasNextSpot);
    if (!_rewards.blockPick || !_battle.board) return;
    _selectMode = true;
    // A block that PickBlock turns down leaves select mode on, so the player can try another.
    _battle.board->StartBlockSelectMode([this](PuzzleBlock* block) {
        if (_rewards.PickBlock(block)) EndPick();
    });
}

void BattleClearFlow::EndPick() {
    if (_selectMode && _battle.board) _battle.board->EndBlockSelectMode();
    _selectMode = false;
}

void BattleClearFlow::SkipPick() {
    if (!_open || !_rewards.blockPick) return;
    _rewards.blockPick = false;
    _rewards.PlayReward(_battle);
    EndPick();
}

void BattleClearFlow::OnClickRewardExit() {
    if (!_open) return;
    if (_spotClear) {
        // Closed before the callback or LeaveBattle runs, so an exit called from inside them
        // returns at once.
        _open = false;
        if (onSpotClearClosed) onSpotClearClosed(_showEnding);
        else _battle.LeaveBattle();
        // The ending's story comes first; its close opens the ending itself.
        if (_showEnding) BattleTutorials::OnEndingDue(openEnding);
        return;
    }
    if (_rewards.blockPick) _rewards.PlayReward(_battle); // the pick's Next path
    _rewards.blockPick = false;
    EndPick();
    if (_rewards.isLastRoom) {
        ShowSpotClear();
        return;
    }
    _open = false;
    _battle.SetGameState(BattleState::Map);
}

void BattleClearFlow::ShowSpotClear() {
    // Once per clear: a second call while the screen shows (the state change after the exit's
    // own call) must not report the clear twice.
    if (_open && _spotClear) return;
    _open = _spotClear = true;
    if (GameSave::CurrentPlayData && _battle.battleSave) {
        _showEnding = SpotClearProgress::Apply(*GameSave::CurrentPlayData, _battle.battleSave->spotID);
        if (BattleReports::spotClear)
            BattleReports::spotClear(_battle.battleSave->spotID, static_cast<unsigned>(GameSave::CurrentPlayData->playDate));
    }
    // Both flags are set by now, so a call back into this method from the state change stops at
    // the guard above.
    if (_battle.CurBattleState != BattleState::SpotClear) _battle.SetGameState(BattleState::SpotClear);
}

} // namespace Korvane
