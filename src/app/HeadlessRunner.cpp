/*
 * Steps the game loop a bounded number of times and measures both the game time and the wall time
 * that took.
 */
#include "HeadlessRunner.h"

#include <chrono>

#include "engine/GameLoop.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"

HeadlessResult HeadlessRunner::Run(std::int64_t frames, const std::function<bool()>& stop) {
    auto& loop = Engine::GameLoop::Instance();
    const auto start = std::chrono::steady_clock::now();
    const double startTime = Engine::Time::time;
    std::int64_t ran = 0;
    // The stop function is asked before the first step too, so one that is already true gives 0
    // frames; an empty one is not called.
    while (ran < frames && !(stop && stop())) {
        loop.Step(Engine::Time::fixedStep);
        ++ran;
    }
    const auto end = std::chrono::steady_clock::now();
    return {ran, Engine::Time::time - startTime, std::chrono::duration<double>(end - start).count()};
}

std::string HeadlessRunner::Summary(const HeadlessResult& r) {
    return Engine::TextFormat::Of("frames {0}, game seconds {1:F3}, wall seconds {2:F3}", r.frames, r.gameSeconds,
                                  r.wallSeconds);
}
