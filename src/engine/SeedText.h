// An expedition's seed as the player reads and types it: plain decimal digits, nothing else. A
// typed seed is checked whole (no sign, spaces inside, letters or a number past the largest seed),
// and a refusal says which rule the text broke, so the window can tell the player.
#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class SeedText {
public:
    static constexpr std::uint64_t MaxSeed = std::numeric_limits<std::uint64_t>::max();

    enum class Problem { None, Empty, NotDigits, TooLarge };
    struct Parsed {
        std::optional<std::uint64_t> seed;
        Problem problem = Problem::None;
    };

    // Spaces round the digits are forgiven (a pasted seed often has them); anything else is not.
    static Parsed Parse(std::string_view text);
    static std::string Format(std::uint64_t seed) { return std::to_string(seed); }
};

} // namespace Engine
