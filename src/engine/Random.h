// Seedable uniform generator (xoshiro128**). One stream drives the rules, another only visuals.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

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

    // Seeds both streams for a run: the rules from `seed`, the cosmetic stream from a value
    // derived from it (so the two never draw the same numbers).
    static void SeedStreams(std::uint64_t seed);
    // A seed from the wall clock (microseconds), for runs and expeditions nobody gave a seed.
    static std::uint64_t ClockSeed();
    // The seed the player or the command line asked for; expeditions use it instead of the clock.
    static void SetGivenSeed(std::optional<std::uint64_t> seed);
    static std::optional<std::uint64_t> GivenSeed();
    // The seed of a new expedition: the given one, else the clock's, below ClockExpeditionSeeds.
    static constexpr std::uint64_t ClockExpeditionSeeds = 1'000'000'000;
    static std::uint64_t ExpeditionSeed();

private:
    std::array<std::uint32_t, 4> _s{};
};

} // namespace Engine
