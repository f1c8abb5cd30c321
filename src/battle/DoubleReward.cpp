/*
 * Open copies the paid loot and listens to the video service, a click shows the video, and the
 * answer pays the copy out again before closing. The player inventory and the service are kept as
 * pointers, so both must outlive the open offer.
 */
#include "battle/DoubleReward.h"

#include "save/GameSave.h"

namespace Korvane {

void DoubleReward::Open(const BattleInventory& paidLoot, Inventory& playerInventory, Engine::IRewardedVideo* service) {
    _loot = paidLoot;
    _player = &playerInventory;
    _service = service;
    _open = true;
    _doubled = _showing = false;
    _adEnabled = service && service->IsReady(DoubleRewardID);
    if (!service) return;
    _readySub = service->OnReady.SubscribeScoped([this](const std::string&) {
        if (_open && !_showing) _adEnabled = _service->IsReady(DoubleRewardID);
    });
    _finishSub = service->OnFinished.SubscribeScoped(
        [this](const std::string& placement, Engine::RewardedVideoResult result) { OnFinished(placement, result); });
}

void DoubleReward::OnClickAd() {
    if (!_open || !_adEnabled || !_service || _showing) return;
    _adEnabled = false;
    // While this is set, further clicks are ignored and a ready event cannot enable the button
    // again.
    _showing = true;
    _service->Show(DoubleRewardID);
}

void DoubleReward::OnFinished(const std::string& placement, Engine::RewardedVideoResult result) {
    if (!_open || placement != DoubleRewardID) return;
    // Any result other than Finished skips the payment and goes straight to Close.
    if (result == Engine::RewardedVideoResult::Finished && !_doubled) {
        _doubled = true;
        _loot.AddToUserInventory(*_player);
        if (savePlayData) savePlayData();
        else GameSave::SaveCurrentUserPlayData();
    }
    Close();
}

void DoubleReward::Close() {
    // A repeated call ends here, so onClosed runs once per opening.
    if (!_open) return;
    _open = false;
    _readySub = {};
    _finishSub = {};
    _loot.Clear();
    if (onClosed) onClosed();
}

} // namespace Korvane
