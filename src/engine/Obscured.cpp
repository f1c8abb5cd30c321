#include "engine/Obscured.h"

namespace Engine::Detail {

std::uint64_t NextObscureMask() {
    // splitmix64 over a counter: cheap, and distinct masks for neighbouring wrappers.
    static std::uint64_t state = 0x2545F4914F6CDD1Dull;
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace Engine::Detail
