// A property name a widget asks its layout node for, with its length and a short hash taken where
// it is written: from a literal they fold to constants, so a prepared node's keys are told apart
// by a number before any letters are compared.
#pragma once
#include <cstdint>
#include <string_view>

namespace Engine {

struct LayoutKey {
    // Implicit: widgets write their keys as literals ("anchorMin").
    constexpr LayoutKey(const char* text) : LayoutKey(std::string_view(text)) {}
    constexpr explicit LayoutKey(std::string_view text)
        : name(text), hash(HashOf(text)), bitIndex(static_cast<std::uint8_t>((hash * 0x9E3779B1u) >> 26)) {}

    // Length and the first, middle and last letters: cheap even when not folded, and the names
    // one node holds differ in them.
    static constexpr std::uint32_t HashOf(std::string_view text) {
        if (text.empty()) return 0;
        const auto at = [&](size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])); };
        return static_cast<std::uint32_t>(text.size()) << 24 ^ at(0) << 16 ^ at(text.size() / 2) << 8 ^ at(text.size() - 1);
    }
    // One of 64 bits for the name: a node's set of bits says which names it surely lacks.
    constexpr std::uint64_t Bit() const { return std::uint64_t{1} << bitIndex; }

    std::string_view name;
    std::uint32_t hash;
    std::uint8_t bitIndex; // of Bit(), 0..63
};

} // namespace Engine
