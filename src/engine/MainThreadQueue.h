// Work handed to the main loop: platform services answer through it, so their callbacks run on
// the frame, never in the middle of the caller's own code.
#pragma once
#include <functional>
#include <vector>

namespace Engine {

class MainThreadQueue {
public:
    // Runs `work` in the next frame, after input.
    static void Post(std::function<void()> work);
    // Runs everything posted before this call; work posted while draining waits for the next one.
    static void Drain();
    static std::size_t Pending();
    static void Clear();

private:
    static inline std::vector<std::function<void()>> _queue;
};

} // namespace Engine
