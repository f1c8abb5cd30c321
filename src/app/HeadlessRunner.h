// Runs the game loop without a window at a fixed step and reports what it did.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

struct HeadlessResult {
    std::int64_t frames = 0;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
};

class HeadlessRunner {
public:
    // Runs `frames` frames, or fewer when `stop` says so after a frame.
    static HeadlessResult Run(std::int64_t frames, const std::function<bool()>& stop = {});
    static std::string Summary(const HeadlessResult& result);
};
