// Seedable uniform generator (xoshiro128**). One stream drives the rules, another only visuals.
#pragma once
#include <array>
#include <cstdint>

namespace Engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint32_t NextUInt();

    // Integer draw over [min, max); returns min when the range is empty.
    int Range(int min, int max);
    // Real draw over the closed range [min, max].
    float Range(float min, float max);
    // Real draw over [0, 1].
    float Value();

    std::array<std::uint32_t, 4> State() const { return _s; }
    void SetState(const std::array<std::uint32_t, 4>& state) { _s = state; }

    // The stream the game's rules draw from: seeded at expedition start, replayable.
    static Random& Rules();
    // Visual jitter only; never read by the rules, so presentation cannot change a replay.
    static Random& Cosmetic();

private:
    std::array<std::uint32_t, 4> _s{};
};

} // namespace Engine
