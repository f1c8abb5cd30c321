/*
 * Strict helpers for text fields: a number parser succeeds only when the whole text is one number
 * that fits the type. The parsers skip no spaces, so padded text has to go through TrimSpaces
 * first. EqualsIgnoreCase also serves the lookup of enum names.
 */
#include "engine/FieldCodec.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace Engine {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

namespace Detail {

// The result is a view into the caller's text, empty when that is all blanks.
std::string_view TrimSpaces(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool ParseInt64(std::string_view text, std::int64_t& out) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false; // "+-5" is not a number
    }
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12x"; out already holds 12 by then, while a number out of range leaves it unchanged.
    return ec == std::errc() && ptr == text.data() + text.size();
}

bool ParseUInt64(std::string_view text, std::uint64_t& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '-') return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

bool ParseFloat(std::string_view text, double& out) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    // Decimal digits only: from_chars would also take "inf" and "nan", which no table means.
    const size_t first = (!text.empty() && text.front() == '-') ? 1 : 0;
    // Looks past the minus sign, so "-.5" passes and "-inf" does not; "0x10" passes here but fails
    // below, where parsing stops at the x.
    if (first >= text.size() || !(std::isdigit(static_cast<unsigned char>(text[first])) || text[first] == '.'))
        return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Only text goes inside the quotes; rest follows them as it is.
std::string Quoted(std::string_view text, std::string_view rest) {
    std::string out;
    out.reserve(text.size() + rest.size() + 2);
    out += '\'';
    out += text;
    out += '\'';
    out += rest;
    return out;
}

} // namespace Detail
} // namespace Engine
