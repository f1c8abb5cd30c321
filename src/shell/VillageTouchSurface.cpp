/*
 * Turns pointer positions into sideways steps: pressed at 100, then dragged to 108 and 105, it
 * reports 8 and -3.
 */
#include "shell/VillageTouchSurface.h"

namespace Korvane {

void VillageTouchSurface::OnDrag(const Engine::PointerEvent& e) {
    const float delta = e.position.x - _lastX;
    _lastX = e.position.x;
    if (onDrag && delta != 0.0f) onDrag(delta);
}

} // namespace Korvane
