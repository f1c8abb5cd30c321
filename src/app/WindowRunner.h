// Runs the game loop in the SDL window: real frame time (capped), input, sound, and a screenshot
// of the canvas after a given number of frames.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

struct WindowRunOptions {
    std::optional<std::int64_t> frames;     // stop after this many frames; none: until the window closes
    std::optional<std::string> screenshot;  // write the canvas as a PNG after the last frame
};

class WindowRunner {
public:
    // The process exit code: 0, or 1 when the window could not open or the screenshot failed.
    static int Run(const WindowRunOptions& options);
};
