/*
 * Shortens numbers with a unit suffix and two decimals, using fixed thresholds. ToCountString puts
 * an x in front and works in double; ToSimpleCountString has no x, works in float and also
 * shortens negative numbers.
 */
#include "framework/localization/Korvane_String.h"

#include <cmath>

#include "engine/TextFormat.h"

namespace Nuvio {

using Engine::TextFormat;

std::string Korvane_String::ToLevelString(int level) { return TextFormat::Of("Lv{0}", level); }

std::string Korvane_String::ToSimpleAssetString(int amount) {
    // 1000 itself is still written in full, while ToCountString already shortens it: 1000 gives
    // "1000" here and "x1.00K" there.
    if (amount <= 1000) return TextFormat::Of("{0}", amount);
    return TextFormat::Of("{0:F2}k", static_cast<float>(amount) / 1000.0f);
}

std::string Korvane_String::ToCountString(std::int64_t count) {
    if (count < 1000) return TextFormat::Of("x{0}", count);
    // The largest unit is tested first, so 2,500,000 falls through to the M line and gives
    // "x2.50M".
    if (count > 999'999'999) return TextFormat::Of("x{0:F2}B", static_cast<double>(count) / 1e9);
    if (count > 999'999) return TextFormat::Of("x{0:F2}M", static_cast<double>(count) / 1e6);
    return TextFormat::Of("x{0:F2}K", static_cast<double>(count) / 1e3);
}

std::string Korvane_String::ToCountString(std::uint32_t count) { return ToCountString(static_cast<std::int64_t>(count)); }

std::string Korvane_String::ToSimpleCountString(float count) {
    // Compares without the sign but formats with it: -1500 becomes "-1.50K".
    const float magnitude = std::fabs(count);
    if (magnitude >= 1e9f) return TextFormat::Of("{0:F2}B", count / 1e9f);
    if (magnitude >= 1e6f) return TextFormat::Of("{0:F2}M", count / 1e6f);
    if (magnitude >= 1e3f) return TextFormat::Of("{0:F2}K", count / 1e3f);
    return TextFormat::Of("{0}", count);
}

std::string Korvane_String::ToSimpleCountString(int count) { return ToSimpleCountString(static_cast<float>(count)); }

std::string Korvane_String::ToSimpleCountString(std::uint32_t count) {
    return ToSimpleCountString(static_cast<float>(count));
}

} // namespace Nuvio
