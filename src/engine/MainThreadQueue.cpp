/*
 * Holds posted callbacks until Drain runs them in posting order.
 */
#include "engine/MainThreadQueue.h"

namespace Engine {

void MainThreadQueue::Post(std::function<void()> work) { _queue.push_back(std::move(work)); }

void MainThreadQueue::Drain() {
    if (_queue.empty()) return;
    std::vector<std::function<void()>> running;
    // A callback may post: its work lands in the emptied queue, not the looped vector.
    running.swap(_queue);
    for (auto& work : running) work();
}

std::size_t MainThreadQueue::Pending() { return _queue.size(); }

void MainThreadQueue::Clear() { _queue.clear(); }

} // namespace Engine
