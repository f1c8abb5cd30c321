// Where the desktop window was: the display it was on, its windowed size and position (screen
// pixels, desktop coordinates), and whether it was fullscreen. Kept with the options so the next
// start opens where the player left it, fitted to the displays that exist then.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct DisplayBounds {
    int x = 0, y = 0, w = 0, h = 0;
};

struct WindowPlacement {
    int display = 0;
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool fullscreen = false;

    bool operator==(const WindowPlacement&) const = default;

    // The placement brought onto the displays there are now (their usable bounds, in order): a
    // display that is gone gives its place to the first one, a window larger than its display
    // shrinks to it (never below the minimum), and a window lying off the display is moved back
    // onto it whole. Nothing when no display is known.
    std::optional<WindowPlacement> FitTo(const std::vector<DisplayBounds>& displays, int minWidth, int minHeight) const;

    // "display x y width height fullscreen"; Parse gives nothing for damaged text (a hand edit,
    // a cut-off store) rather than a window of nonsense.
    std::string ToText() const;
    static std::optional<WindowPlacement> Parse(const std::string& text);
};

} // namespace Engine
