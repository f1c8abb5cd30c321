// Number formats the screens share: levels, asset amounts, item counts.
#pragma once
#include <cstdint>
#include <string>

namespace Nuvio {

// Holds no state; the functions are static and can be called without an object.
class Korvane_String {
public:
    static constexpr const char* LocalTerm_NotEnoughItem = "UI/NotEnoughItem";
    static constexpr const char* LocalTerm_Max = "UI/Max";
    static constexpr const char* LocalTerm_MaxLevel = "UI/MaxLevel";
    static constexpr const char* Infinite = "∞";

    static std::string ToLevelString(int level);
    static std::string ToSimpleAssetString(int amount);
    static std::string ToCountString(std::int64_t count);
    static std::string ToCountString(std::uint32_t count);
    // Needed for plain int arguments: the 64-bit and unsigned overloads would be equally good
    // conversions, and the call would be ambiguous.
    static std::string ToCountString(int count) { return ToCountString(static_cast<std::int64_t>(count)); }
    // The int and unsigned overloads convert to float and end up here.
    static std::string ToSimpleCountString(float count);
    static std::string ToSimpleCountString(int count);
    static std::string ToSimpleCountString(std::uint32_t count);
};

} // namespace Nuvio
