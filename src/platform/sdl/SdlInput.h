// Turns SDL's events into the engine's input: the left mouse button and each finger become pointers
// in canvas units, the wheel scrolls, Escape (or a phone's back key) is the back key, typed and IME
// text (Hangul included, with the syllable being composed) is text input; the keys of play
// (arrows/WASD, Enter/Space, E, 1-5, F1) become engine keys; losing focus or being minimised is a
// focus loss; F11 toggles fullscreen and closing the window asks the game to quit.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Renderer.h"

union SDL_Event;

namespace Engine::Sdl {

class SdlWindow;

class SdlInput {
public:
    // Text input starts off, so an input method does not catch the keys of play.
    explicit SdlInput(SdlWindow& window);

    // Turns the platform's text input (and its input method) on while a text field has focus;
    // then Backspace arrives as "\b" and Enter as "\n" in the text input. `field` (canvas units)
    // is where the input method should show what is being composed.
    void SetTextInputActive(bool active, const Rect* field = nullptr);
    bool TextInputActive() const { return _textInput; }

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
    bool _textInput = false;
    std::vector<std::int64_t> _fingerSlots; // index + 1 is the pointer id; -1 marks a free slot
};

} // namespace Engine::Sdl
