// Turns SDL's events into the engine's input: the left mouse button and each finger become pointers
// in canvas units, Escape (or a phone's back key) the back key, typed and IME text (Hangul
// included) text input; F11 toggles fullscreen and closing the window asks the game to quit.
#pragma once
#include <cstdint>
#include <vector>

union SDL_Event;

namespace Engine::Sdl {

class SdlWindow;

class SdlInput {
public:
    explicit SdlInput(SdlWindow& window) : _window(window) {}

    // Hands every waiting SDL event to Handle.
    void Poll();
    void Handle(const SDL_Event& event);
    bool QuitRequested() const { return _quit; }

    static constexpr int MousePointerId = 0;

private:
    // Pointer ids 1, 2, ... for fingers, a finger's id reused once it is lifted.
    int FingerPointer(std::int64_t fingerId, bool allocate);
    void ReleaseFinger(std::int64_t fingerId);

    SdlWindow& _window;
    bool _quit = false;
    bool _mouseDown = false;
    std::vector<std::int64_t> _fingerSlots; // index + 1 is the pointer id; -1 marks a free slot
};

} // namespace Engine::Sdl
