// Runs the game loop in the SDL window: real frame time (capped), input, sound, and a screenshot
// of the canvas after a given number of frames. It ends when the window closes, the game asks
// (Engine::Application::Quit) or the frames run out.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct WindowRunOptions {
    std::optional<std::int64_t> frames;     // stop after this many frames; none: until the window closes
    std::optional<std::string> screenshot;  // write the canvas as a PNG after the last frame
    std::function<void()> buildScene;       // what the window shows; none: the frame clock
    std::function<bool()> stop;             // asked after each frame; none: when the game asks to quit
};

class WindowRunner {
public:
    // Returned when no window could open for a plain run: the caller may go on headless.
    static constexpr int NoWindow = -1;
    // The process exit code: 0, or 1 when the screenshot failed (or had no window to draw in).
    static int Run(const WindowRunOptions& options);
};
