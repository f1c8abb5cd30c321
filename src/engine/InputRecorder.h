// Keeps every input the frame's input step hands out from the moment it starts, with the frame
// counted from that moment: what a replay needs to play the same inputs back.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "engine/Input.h"

namespace Engine {

class InputRecorder {
public:
    // From now on; the frame and clock of this moment are the recording's start.
    void Start();
    // The inputs kept so far; recording goes on until Stop.
    const std::vector<InputRecord>& Records() const { return _records; }
    void Stop() { _subscription = {}; }
    bool Recording() const { return _subscription.Active(); }
    std::int64_t StartFrame() const { return _startFrame; }
    double StartTime() const { return _startTime; }
    // Frames since the start.
    std::int64_t Frames() const;

private:
    std::vector<InputRecord> _records;
    Subscription _subscription;
    std::int64_t _startFrame = 0;
    double _startTime = 0.0;
};

} // namespace Engine
