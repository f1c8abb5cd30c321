#include "HeadlessRunner.h"

#include <chrono>

#include "engine/GameLoop.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"

HeadlessResult HeadlessRunner::Run(std::int64_t frames) {
    auto& loop = Engine::GameLoop::Instance();
    const auto start = std::chrono::steady_clock::now();
    const double startTime = Engine::Time::time;
    for (std::int64_t i = 0; i < frames; ++i) loop.Step(Engine::Time::fixedStep);
    const auto end = std::chrono::steady_clock::now();
    return {frames, Engine::Time::time - startTime, std::chrono::duration<double>(end - start).count()};
}

std::string HeadlessRunner::Summary(const HeadlessResult& r) {
    return Engine::TextFormat::Of("frames {0}, game seconds {1:F3}, wall seconds {2:F3}", r.frames, r.gameSeconds,
                                  r.wallSeconds);
}
