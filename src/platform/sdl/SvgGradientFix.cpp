/*
 * Scans SVG text for the opening tags of linear and radial gradients, rewrites the plain-number
 * coordinates inside them and copies the rest through unchanged. Apply finds the tags, FixTag
 * edits one, and Percent converts one number.
 */
#include "platform/sdl/SvgGradientFix.h"

#include <charconv>
#include <regex>

namespace Engine::Sdl {
namespace {

// A gradient's coordinates, written as a plain number.
const std::regex& CoordinateAttribute() {
    // Apart from spaces, the closing quote must follow the number directly, so a value already
    // written as 50% does not match and is not scaled twice.
    static const std::regex re(R"re((\s(?:x1|y1|x2|y2|cx|cy|r|fx|fy)\s*=\s*["'])\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)\s*(["']))re");
    return re;
}

const std::regex& UserSpaceUnits() {
    static const std::regex re(R"re(gradientUnits\s*=\s*["']\s*userSpaceOnUse\s*["'])re");
    return re;
}

// Scales a fraction to a percentage: 0.5 gives 50%.
std::string Percent(const std::string& number) {
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value * 100.0);
    return ec == std::errc() ? std::string(buffer, end) + "%" : number;
}

std::string FixTag(const std::string& tag) {
    // User-space coordinates are lengths, not fractions of the box, so such a tag passes
    // unchanged.
    if (std::regex_search(tag, UserSpaceUnits())) return tag;
    std::string out;
    auto last = tag.cbegin();
    for (std::sregex_iterator it(tag.begin(), tag.end(), CoordinateAttribute()), end; it != end; ++it) {
        const std::smatch& m = *it;
        out.append(last, m[0].first);
        out += m[1].str() + Percent(m[2].str()) + m[3].str();
        last = m[0].second;
    }
    out.append(last, tag.cend());
    return out;
}

} // namespace

std::string SvgGradientFix::Apply(std::string_view svg) {
    std::string out;
    out.reserve(svg.size() + 64);
    size_t at = 0;
    while (true) {
        const size_t linear = svg.find("<linearGradient", at), radial = svg.find("<radialGradient", at);
        const size_t start = std::min(linear, radial);
        if (start == std::string_view::npos) break;
        const size_t close = svg.find('>', start);
        // A tag with no closing bracket ends the scan, and the tail is appended as it was.
        if (close == std::string_view::npos) break;
        out.append(svg.substr(at, start - at));
        out += FixTag(std::string(svg.substr(start, close + 1 - start)));
        at = close + 1;
    }
    out.append(svg.substr(at));
    return out;
}

} // namespace Engine::Sdl
