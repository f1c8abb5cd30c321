/*
 * Trims outer spaces, checks the digits and then converts the text to a 64-bit seed, returning at
 * the first rule broken.
 */
#include "engine/SeedText.h"

#include <charconv>

namespace Engine {

SeedText::Parsed SeedText::Parse(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {std::nullopt, Problem::Empty};
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // Runs before the conversion, so a 30-digit text ending in a letter is reported as NotDigits,
    // not TooLarge.
    for (const char c : text)
        if (c < '0' || c > '9') return {std::nullopt, Problem::NotDigits};
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error == std::errc::result_out_of_range) return {std::nullopt, Problem::TooLarge};
    if (error != std::errc() || end != text.data() + text.size()) return {std::nullopt, Problem::NotDigits};
    return {seed, Problem::None};
}

} // namespace Engine
