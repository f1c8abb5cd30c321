/*
 * Appends JSON text to the string the caller passes and never clears it, so successive calls build
 * one document and the caller adds the commas, colons and brackets. Numbers are formatted in a
 * local buffer and then appended. Strings are scanned first, and one that needs more than quotes
 * around it goes through Value.
 */
#include "engine/JsonWrite.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Engine {

void JsonWrite::Integer(std::int64_t value, std::string& out) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    std::array<char, 24> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(digits.data(), static_cast<size_t>(end - digits.data()));
}

void JsonWrite::Unsigned(std::uint64_t value, std::string& out) {
    std::array<char, 24> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(digits.data(), static_cast<size_t>(end - digits.data()));
}

void JsonWrite::Number(double value, std::string& out) {
    // JSON has no text for infinity or NaN, and the conversion below requires a finite value.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The library's own shortest-text conversion, the one its writer uses for every number.
    std::array<char, 64> digits;
    char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), static_cast<size_t>(end - digits.data()));
}

namespace {

// The bytes a string may hold to be written as it is: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> PlainBytes() {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c <= 0x7E; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
    return plain;
}
constexpr std::array<bool, 256> plainBytes = PlainBytes();

} // namespace

void JsonWrite::String(std::string_view value, std::string& out) {
    for (const char c : value) {
        // The cast keeps bytes from 0x80 up from becoming negative indexes. Nothing is appended
        // during the scan, so Value starts without half a string before it.
        if (!plainBytes[static_cast<unsigned char>(c)]) {
            Value(nlohmann::ordered_json(value), out);
            return;
        }
    }
    out += '"';
    out += value;
    out += '"';
}

void JsonWrite::Value(const nlohmann::ordered_json& value, std::string& out) {
    nlohmann::detail::serializer<nlohmann::ordered_json> writer(
        nlohmann::detail::output_adapter<char, std::string>(out), ' ', nlohmann::ordered_json::error_handler_t::replace);
    writer.dump(value, false, false, 0);
}

} // namespace Engine
