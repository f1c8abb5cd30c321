// Plays recorded input back through the frame's input step: at its first frame the clock is set
// to the recording's start and `onStart` runs (what the recording began with, such as entering an
// expedition), then each frame hands out exactly the inputs recorded for it. Live input (the
// player's mouse and keys) is kept away while it plays; a live back key asks it to stop.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Input.h"

namespace Engine {

class InputPlayback {
public:
    // `records` in frame order, frames counted from the start.
    InputPlayback(std::vector<InputRecord> records, std::int64_t startFrame, double startTime);
    ~InputPlayback();
    InputPlayback(const InputPlayback&) = delete;
    InputPlayback& operator=(const InputPlayback&) = delete;

    // Takes over the input step from the next frame on.
    void Begin(std::function<void()> onStart);
    // Gives the input step back (live input flows again).
    void End();

    bool Playing() const { return _installed; }
    bool Started() const { return _started; }
    // Every recorded input has been handed out.
    bool Done() const { return _next >= _records.size(); }
    // The player pressed the back key while it played.
    bool StopAsked() const { return _stopAsked; }
    std::int64_t Frame() const;

private:
    void BeforeDispatch();

    std::vector<InputRecord> _records;
    std::int64_t _startFrame;
    double _startTime;
    size_t _next = 0;
    std::function<void()> _onStart;
    bool _installed = false, _started = false, _stopAsked = false;
};

} // namespace Engine
