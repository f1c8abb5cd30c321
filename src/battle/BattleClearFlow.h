// The rules behind the clear window (`BattleClearUI`): the room clear with its rewards and block
// pick, the exit to the map or on to the spot clear, and the spot clear that marks progress and
// then leaves the expedition. The window draws `Rewards()` and calls the two entry points; with
// no window the same calls drive it headless.
//
// Exit while the block pick is still offered takes the pick's Next path: the rewards play
// without the extra power, so the window is never stuck waiting for a block that cannot be had.
#pragma once
#include <functional>

#include "battle/RoomClearRewards.h"

namespace Korvane {

class BattleController;

class BattleClearFlow {
public:
    explicit BattleClearFlow(BattleController& battle) : _battle(battle) {}

    // Shown on the spot clear; null: the party leaves the expedition. Gets whether the ending is due.
    std::function<void(bool showEnding)> onSpotClearClosed;
    // Opens the ending window; after the first clear of the last spot the ending's story
    // (BattleTutorials::OnEndingDue) runs it as it closes.
    std::function<void()> openEnding;

    void ShowRoomClear(RoomType roomType, bool hasNextSpot);
    void ShowSpotClear();
    void OnClickRewardExit();
    // The pick's Next control: the rewards play without the extra power and the window stays open.
    void SkipPick();

    const RoomClearRewards& Rewards() const { return _rewards; }
    RoomClearRewards& Rewards() { return _rewards; }
    bool IsOpen() const { return _open; }
    bool ShowingSpotClear() const { return _spotClear; }
    bool ShowEnding() const { return _showEnding; }

private:
    void EndPick();

    BattleController& _battle;
    RoomClearRewards _rewards;
    bool _open = false, _spotClear = false, _showEnding = false, _selectMode = false;
};

} // namespace Korvane
