// `korvane --headless --spot N --walk --seed S`: walks spot N's area for a fresh profile and prints the path.
#pragma once
#include <cstdint>
#include <optional>

class AreaWalkRun {
public:
    // 0 when the spot was walked to its end, 1 when the spot was refused.
    static int Run(int spotId, std::optional<std::uint64_t> seed);
};
