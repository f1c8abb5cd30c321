#include "engine/Random.h"

#include <chrono>

namespace Engine {
namespace {

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::optional<std::uint64_t>& Given() {
    static std::optional<std::uint64_t> given;
    return given;
}

} // namespace

void Random::SeedStreams(std::uint64_t seed) {
    Rules().Seed(seed);
    Cosmetic().Seed(seed ^ 0x9E3779B97F4A7C15ull);
}

std::uint64_t Random::ClockSeed() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}

void Random::SetGivenSeed(std::optional<std::uint64_t> seed) { Given() = seed; }

std::optional<std::uint64_t> Random::GivenSeed() { return Given(); }

// A clock seed is cut to nine digits: the player reads it on the pause and clear screens and may
// type it back on the world map, and a billion seeds are plenty to tell expeditions apart.
std::uint64_t Random::ExpeditionSeed() { return Given() ? *Given() : ClockSeed() % ClockExpeditionSeeds; }

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    std::uint64_t a = SplitMix(x), b = SplitMix(x);
    _s = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
          static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    if ((_s[0] | _s[1] | _s[2] | _s[3]) == 0) _s[0] = 1;
}

std::uint32_t Random::NextUInt() {
    const std::uint32_t result = Rotl(_s[1] * 5, 7) * 9;
    const std::uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Lemire's multiply-shift with rejection: unbiased for every span.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * span;
    std::uint32_t low = static_cast<std::uint32_t>(m);
    if (low < span) {
        const std::uint32_t threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(min + static_cast<std::int64_t>(m >> 32));
}

float Random::Value() {
    // 24 random bits over 2^24 steps, both ends reachable.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Random& Random::Rules() {
    static Random rules(1);
    return rules;
}

Random& Random::Cosmetic() {
    static Random cosmetic(0xC05E71C);
    return cosmetic;
}

} // namespace Engine
