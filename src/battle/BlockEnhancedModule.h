// One enhancement timer: a block kind's (an absorbed attack's reward) or the fever's (kind All).
// Running while remainTime > 0; extensions add 0.75 s up to 5 s.
#pragma once
#include "data/BlockTypes.h"

namespace Korvane {

class BlockEnhancedModule {
public:
    static constexpr float ExtendTime = 0.75f;
    static constexpr float MaxTime = 5.0f;

    explicit BlockEnhancedModule(PuzzleBlockType type = PuzzleBlockType::All) : blockType(type) {}

    PuzzleBlockType blockType;
    float remainTime = -1.0f;
    bool visible = false; // the fever display is up

    bool IsStarted() const { return remainTime > 0.0f; }
    // Starts it for `duration` (now: the game time), or extends a running one. True when it started.
    bool StartEnhance(float duration, double now);
    // Counts down; true when this step ran it out (it is then stopped).
    bool OnUpdate(float dt);
    // Stops it; returns how long it ran, or a negative number when it was not running.
    float StopEnhance(double now);

private:
    double _startTime = 0.0;
    bool _running = false; // set from start until stop, so a timer that ran out still reports its time
};

} // namespace Korvane
