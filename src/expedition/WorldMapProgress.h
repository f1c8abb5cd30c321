// The world map's lock, completion and next-target rules over the play data's spotProgress, and
// what a spot clear does to it.
#pragma once
#include "expedition/WorldMapButtonType.h"

namespace Korvane {

class UserPlayData;

class WorldMapProgress {
public:
    // How a button looks by default.
    enum class ButtonLook : int { Locked = 0, Completed = 1, NextTarget = 2 };

    // Spot N: locked when spotProgress < N. The village is never locked.
    static bool IsLocked(WorldMapButtonType type, int spotProgress);
    static bool IsCompleted(WorldMapButtonType type, int spotProgress);
    static bool IsNextTarget(WorldMapButtonType type, int spotProgress);
    // The next target wins over completed (spot 5 after the ending is both); the village looks
    // completed: it is home, always open, never a target.
    static ButtonLook Look(WorldMapButtonType type, int spotProgress);
    // A spot was cleared: spotProgress moves on when it was the frontier. True when it has just
    // reached the ending, so the ending is shown (only on that first clear of the last spot).
    static bool OnSpotCleared(UserPlayData& playData, int spotId);
};

} // namespace Korvane
