// The double-reward offer after an expedition: the loot was paid once already; watching the
// placement "DoubleReward" to the end pays it a second time. The second payment happens at most
// once and is saved at once; any answer for the placement closes the offer, and closing stops
// listening to the service. Without a service, or while the placement is not ready, the button
// is disabled.
#pragma once
#include <functional>

#include "battle/BattleInventory.h"
#include "engine/Event.h"
#include "engine/services/RewardedVideo.h"

namespace Korvane {

class DoubleReward {
public:
    static constexpr const char* DoubleRewardID = "DoubleReward";

    std::function<bool()> savePlayData; // default GameSave::SaveCurrentUserPlayData
    std::function<void()> onClosed;

    void Open(const BattleInventory& paidLoot, Inventory& playerInventory, Engine::IRewardedVideo* service);
    void OnClickAd();
    void Close();

    bool IsOpen() const { return _open; }
    bool AdButtonEnabled() const { return _adEnabled; }
    bool Doubled() const { return _doubled; }
    const BattleInventory& Loot() const { return _loot; }

private:
    void OnFinished(const std::string& placement, Engine::RewardedVideoResult result);

    BattleInventory _loot;
    Inventory* _player = nullptr;
    Engine::IRewardedVideo* _service = nullptr;
    Engine::Subscription _readySub, _finishSub;
    bool _open = false, _adEnabled = false, _doubled = false, _showing = false;
};

} // namespace Korvane
