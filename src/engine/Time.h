// The one game clock. The loop advances it; only a replay sets it, to its recording's start. The game never scales time.
#pragma once
#include <cstdint>

namespace Engine {

struct Time {
    static inline double time = 0.0;          // game seconds since start (double: no drift over hours)
    static inline float deltaTime = 0.0f;     // seconds of the current frame
    static inline std::int64_t frameCount = 0;
    // Longest step the window build may feed, so a stall never becomes a huge jump.
    static constexpr float maxDeltaTime = 1.0f / 15.0f;
    static constexpr float fixedStep = 1.0f / 60.0f;

    static void Reset() { time = 0.0; deltaTime = 0.0f; frameCount = 0; }
};

} // namespace Engine
