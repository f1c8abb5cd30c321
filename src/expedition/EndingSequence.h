// The ending's timing and order: one page after another over a scenery, each faded in, held, faded
// out; the scenery of page i is scenery i mod count, so any number of pages finds one.
#pragma once

namespace Korvane {

class EndingSequence {
public:
    static constexpr float _waitText = 2.0f; // the page held, fully shown
    static constexpr float _waitMove = 5.0f; // the scenery alone before the cover falls
    static constexpr float PageFadeSpeed = 0.5f;  // alpha per second, page in and out
    static constexpr float CoverLiftSpeed = 0.5f; // cover 1 -> 0
    static constexpr float CoverDropSpeed = 1.0f; // cover 0 -> 1

    // The scenery of page `page` among `sceneryCount` (-1 when there is none).
    static int SceneryIndex(int page, int sceneryCount) {
        if (sceneryCount <= 0) return -1;
        const int i = page % sceneryCount;
        return i < 0 ? i + sceneryCount : i;
    }
    // How long one page runs: fades at their speeds and the two waits.
    static float PageDuration() {
        return 1.0f / PageFadeSpeed + 1.0f / CoverLiftSpeed + _waitText + 1.0f / PageFadeSpeed + _waitMove +
               1.0f / CoverDropSpeed;
    }
};

} // namespace Korvane
