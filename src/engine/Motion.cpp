/*
 * Computes the two motion values that need sine or the frame time.
 */
#include "engine/Motion.h"

#include <cmath>

#include "engine/Time.h"

namespace Engine {

float Motion::Wobble(float phase) { return _reduced ? 0.0f : std::sin(phase); }

float Motion::ScreenDelta() { return Time::deltaTime * ScreenSpeed(); }

} // namespace Engine
