/*
 * Step drives the sponsor screen: while idle it adds up load time and raises OnReady once, while
 * showing it adds up watch time until Finished. The load time is kept after a showing, so the next
 * one is ready at once.
 */
#include "engine/services/RewardedVideo.h"

namespace Engine {

bool SponsorScreen::IsReady(const std::string&) const { return _loaded >= loadTime && _showing.empty(); }

void SponsorScreen::Show(const std::string& placement) {
    if (!IsReady(placement)) {
        OnFinished.Raise(placement, RewardedVideoResult::Failed);
        return;
    }
    _showing = placement;
    _watched = 0.0f;
}

void SponsorScreen::Close() {
    if (_showing.empty()) return;
    // The state is cleared before the event, so a handler may call Show again.
    const std::string placement = std::move(_showing);
    _showing.clear();
    OnFinished.Raise(placement, RewardedVideoResult::Skipped);
}

void SponsorScreen::Step(float dt) {
    if (_showing.empty()) {
        if (_loaded < loadTime) _loaded += dt;
        if (!_announced && _loaded >= loadTime) {
            _announced = true;
            OnReady.Raise(std::string());
        }
        return;
    }
    if ((_watched += dt) < watchTime) return;
    const std::string placement = std::move(_showing);
    _showing.clear();
    OnFinished.Raise(placement, RewardedVideoResult::Finished);
}

} // namespace Engine
