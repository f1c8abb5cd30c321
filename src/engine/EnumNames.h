// Member names of an enum, for reading tables ("Attack1", "attack1" or "0") and for messages.
// Declare them once next to the enum with KORVANE_ENUM_NAMES.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

template <typename E>
struct EnumNames {
    // Specialised by KORVANE_ENUM_NAMES; an enum without names converts from numbers only.
    static const std::vector<std::pair<std::string_view, E>>& List() {
        static const std::vector<std::pair<std::string_view, E>> empty;
        return empty;
    }
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

template <typename E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [n, v] : EnumNames<E>::List())
        if (EqualsIgnoreCase(n, name)) return v;
    return std::nullopt;
}

// The member's name, or its number when no member has that value.
template <typename E>
std::string EnumToString(E value) {
    for (const auto& [n, v] : EnumNames<E>::List())
        if (v == value) return std::string(n);
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

} // namespace Engine

#define KORVANE_ENUM_NAMES(EnumType, ...)                                                        \
    template <>                                                                                  \
    struct Engine::EnumNames<EnumType> {                                                         \
        static const std::vector<std::pair<std::string_view, EnumType>>& List() {                \
            static const std::vector<std::pair<std::string_view, EnumType>> list = {__VA_ARGS__}; \
            return list;                                                                         \
        }                                                                                        \
    };
