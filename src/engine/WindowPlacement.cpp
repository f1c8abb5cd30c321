/*
 * Turns a placement into one line of integers and back, and fits a restored one to the displays
 * present. Parse checks the text but knows nothing of displays, so a parsed index can still be too
 * high until FitTo replaces it with 0.
 */
#include "engine/WindowPlacement.h"

#include <algorithm>
#include <sstream>

namespace Engine {

namespace {
// Sizes beyond any display there is: a stored value this large is damage, not a window.
constexpr int MaxSide = 1 << 16;
} // namespace

std::optional<WindowPlacement> WindowPlacement::FitTo(const std::vector<DisplayBounds>& displays, int minWidth,
                                                      int minHeight) const {
    if (displays.empty()) return std::nullopt;
    WindowPlacement fitted = *this;
    if (display < 0 || display >= static_cast<int>(displays.size())) fitted.display = 0;
    const DisplayBounds& d = displays[static_cast<size_t>(fitted.display)];
    fitted.width = std::clamp(width, minWidth, std::max(minWidth, d.w));
    fitted.height = std::clamp(height, minHeight, std::max(minHeight, d.h));
    // The upper limit is the last x where the whole window fits: on a display 1920 wide at 0, a
    // 1280 wide window at 1800 moves to 640. The outer max keeps the clamp range valid when the
    // minimum width exceeds the display.
    fitted.x = std::clamp(x, d.x, std::max(d.x, d.x + d.w - fitted.width));
    fitted.y = std::clamp(y, d.y, std::max(d.y, d.y + d.h - fitted.height));
    return fitted;
}

std::string WindowPlacement::ToText() const {
    std::ostringstream out;
    out << display << ' ' << x << ' ' << y << ' ' << width << ' ' << height << ' ' << (fullscreen ? 1 : 0);
    return out.str();
}

std::optional<WindowPlacement> WindowPlacement::Parse(const std::string& text) {
    std::istringstream in(text);
    WindowPlacement p;
    int fullscreen = 0;
    if (!(in >> p.display >> p.x >> p.y >> p.width >> p.height >> fullscreen)) return std::nullopt;
    std::string rest;
    // Reads past the sixth number so that trailing text is refused too.
    if (in >> rest) return std::nullopt;
    if (p.display < 0 || p.width <= 0 || p.height <= 0 || p.width > MaxSide || p.height > MaxSide) return std::nullopt;
    if (fullscreen != 0 && fullscreen != 1) return std::nullopt;
    p.fullscreen = fullscreen == 1;
    return p;
}

} // namespace Engine
