// The frame loop: input (and work posted to the main thread), per-frame updates, routines, the timer pass (last, so timers see every
// change the frame made), end-of-frame routines, removal of destroyed objects, render.
#pragma once
#include <functional>

#include "engine/Event.h"

namespace Engine {

class GameLoop {
public:
    static GameLoop& Instance();

    // Advances the clock by `deltaTime` and runs one frame.
    void Step(float deltaTime);

    // Per-frame work outside the object tree (managers that are not scene objects).
    Event<> onUpdate;
    // The timer manager's pass; exactly one, run after all other per-frame work.
    std::function<void(float)> timerPass;
    // Drawing of the frame; empty when headless.
    std::function<void()> render;

    // Ends every routine, object and listener (tests, shutdown).
    void Reset();
};

} // namespace Engine
