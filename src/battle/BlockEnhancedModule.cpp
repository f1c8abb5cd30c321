/*
 * Counts one enhancement down. OnUpdate only reports that time ran out; visible and _running stay
 * set until StopEnhance is called.
 */
#include "battle/BlockEnhancedModule.h"

#include <algorithm>

namespace Korvane {

bool BlockEnhancedModule::StartEnhance(float duration, double now) {
    if (IsStarted()) {
        // With 4.5 s left this gives 5, not 5.25. _startTime stays, so StopEnhance reports the
        // whole run.
        remainTime = std::min(remainTime + ExtendTime, MaxTime);
        return false;
    }
    remainTime = duration;
    visible = true;
    _startTime = now;
    _running = true;
    return true;
}

bool BlockEnhancedModule::OnUpdate(float dt) {
    if (!IsStarted()) return false;
    remainTime -= dt;
    return remainTime <= 0.0f;
}

float BlockEnhancedModule::StopEnhance(double now) {
    const bool wasRunning = _running;
    remainTime = 0.0f;
    visible = false;
    _running = false;
    return wasRunning ? static_cast<float>(now - _startTime) : -1.0f;
}

} // namespace Korvane
