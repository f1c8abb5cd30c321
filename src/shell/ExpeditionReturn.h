// The village's side of an expedition's end: the clear window's rules are installed on the
// battle, and leaving the battle (cleared, failed or left) hands the loot over in its crash-safe
// order, then offers the double reward through the rewarded-video service. An expedition that
// brought nothing back clears its record and shows nothing.
#pragma once
#include <functional>
#include <memory>

#include "battle/BattleClearFlow.h"
#include "battle/DoubleReward.h"
#include "engine/Event.h"
#include "engine/services/RewardedVideo.h"
#include "framework/Installed.h"


namespace Korvane {

class BattleController;

class ExpeditionReturn : public Nuvio::Installed<ExpeditionReturn> {
public:

    // Installed with the battle and the sponsor video service (null: none); the clear flow and
    // the return hook into the battle.

    BattleClearFlow clearFlow;
    // A room clear pays and passes through its exit at once (the block pick's Next path) when
    // this is set, or when no window stack exists to show the clear window (headless drivers);
    // otherwise the clear window (`BattleClearUI`) shows it and its exit is the player's.
    bool autoExitRoomClear = false;
    DoubleReward doubleReward;
    // The window that shows the offer (null: the DoubleRewardUI window when a window stack exists).
    std::function<void(DoubleReward&)> openDoubleRewardWindow;

    void OnLeave();
    // Shows the clear window over the flow (once: a window already open follows the flow).
    void OpenClearWindow();

private:
    friend class Nuvio::Installed<ExpeditionReturn>;
    ExpeditionReturn(BattleController& battle, Engine::IRewardedVideo* video);

    BattleController& _battle;
    Engine::IRewardedVideo* _video;
    Engine::Subscription _stateSub;
};

} // namespace Korvane
