/*
 * Expands numbered placeholders in a pattern and formats the numbers put into them. Format copies
 * the pattern from left to right and hands each valid placeholder to the matching argument's
 * AppendTo, which picks a layout by the first letter of the specifier. A placeholder that cannot
 * be resolved stays in the output as ordinary text.
 */
#include "engine/TextFormat.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace Engine {
namespace {

// Reads the number after the specifier's letter: "F2" gives 2. A missing number, trailing
// characters as in "F2x", or a value outside 0 to 30 gives the fallback.
int ParsePrecision(std::string_view spec, int fallback) {
    if (spec.size() <= 1) return fallback;
    int value = fallback;
    auto [ptr, ec] = std::from_chars(spec.data() + 1, spec.data() + spec.size(), value);
    if (ec != std::errc() || ptr != spec.data() + spec.size() || value < 0 || value > 30) return fallback;
    return value;
}

double AsDouble(const FormatArg::Value& v) {
    return std::visit([](const auto& x) -> double {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::string>) return 0.0;
        else return static_cast<double>(x);
    }, v);
}

std::string Plain(const FormatArg::Value& v) {
    return std::visit([](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::string>) return x;
        else return fmt::format("{}", x);
    }, v);
}

// The whole part's digits; a value beyond long long (where the conversion is undefined) is
// written from the double itself, and one that is not finite as fmt writes it ("inf", "nan").
std::string WholeDigits(double magnitude) {
    constexpr double longLongLimit = 9223372036854775808.0; // 2^63
    // The limit itself is excluded because the largest long long is 2^63 - 1. The cast drops the
    // fraction, so 2.9 gives "2"; a NaN fails the comparison and reaches the last line.
    if (magnitude < longLongLimit) return fmt::format("{}", static_cast<long long>(magnitude));
    if (std::isfinite(magnitude)) return fmt::format("{:.0f}", std::trunc(magnitude));
    return fmt::format("{}", magnitude);
}

} // namespace

// Expects digits without a sign, which would be counted as one: "-123" would become "-,123".
std::string TextFormat::GroupThousands(std::string_view digits) {
    std::string out;
    const size_t n = digits.size();
    out.reserve(n + n / 3);
    for (size_t i = 0; i < n; ++i) {
        out.push_back(digits[i]);
        // A comma follows a digit when the digits left are a multiple of three: in "1234567" that
        // is after 1 (six left) and after 4 (three left).
        size_t rest = n - i - 1;
        if (rest > 0 && rest % 3 == 0) out.push_back(',');
    }
    return out;
}

void FormatArg::AppendTo(std::string& out, std::string_view spec) const {
    const bool isText = std::holds_alternative<std::string>(_value);
    // Text ignores its specifier.
    if (spec.empty() || isText) {
        out += Plain(_value);
        return;
    }
    // Clearing this bit makes "f2" work like "F2".
    const char kind = static_cast<char>(spec[0] & ~0x20); // upper case
    if (kind == 'F') {
        out += fmt::format("{:.{}f}", AsDouble(_value), ParsePrecision(spec, 2));
    } else if (kind == 'N') {
        // The magnitude is formatted without its sign so that grouping sees digits alone: -1234.5
        // with N2 becomes "1234.50", then "-1,234.50".
        std::string fixed = fmt::format("{:.{}f}", std::fabs(AsDouble(_value)), ParsePrecision(spec, 2));
        // The sign is decided after rounding, so -0.004 with N2 prints "0.00" and not "-0.00".
        if (AsDouble(_value) < 0 && fixed.find_first_not_of("0.") != std::string::npos) out.push_back('-');
        size_t dot = fixed.find('.');
        out += TextFormat::GroupThousands(std::string_view(fixed).substr(0, dot));
        if (dot != std::string::npos) out += fixed.substr(dot);
    } else if (kind == 'D') {
        const double d = AsDouble(_value);
        std::string digits = WholeDigits(std::fabs(d));
        // The width counts digits, not the sign: -7 with D3 prints "-007".
        int width = ParsePrecision(spec, 0);
        if (d < 0) out.push_back('-');
        if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
        out += digits;
    } else {
        out += Plain(_value);
    }
}

std::string TextFormat::Format(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" prints "{0}" instead of an
        // argument.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') { out.push_back('{'); i += 2; continue; }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') { out.push_back('}'); i += 2; continue; }
        if (c == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string_view::npos) {
                std::string_view inner = pattern.substr(i + 1, close - i - 1);
                size_t colon = inner.find(':');
                std::string_view indexText = inner.substr(0, colon);
                std::string_view spec = colon == std::string_view::npos ? std::string_view{} : inner.substr(colon + 1);
                int index = -1;
                auto [ptr, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
                // The whole index must be a number within the arguments; "{}" and "{ 0}" fail.
                if (ec == std::errc() && ptr == indexText.data() + indexText.size() && index >= 0 &&
                    index < static_cast<int>(args.size())) {
                    // The inserted text goes straight to the output and is not scanned again, so
                    // braces inside an argument stay as they are.
                    args[index].AppendTo(out, spec);
                    i = close + 1;
                    continue;
                }
            }
        }
        // After a failed placeholder only its brace is copied, so a valid one further on is still
        // found: in "{x {0}" the second is replaced.
        out.push_back(c);
        ++i;
    }
    return out;
}

} // namespace Engine
