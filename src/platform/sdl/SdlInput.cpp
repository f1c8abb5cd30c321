/*
 * Takes events off SDL's queue and pushes them into the shared Input instance, with positions
 * converted to canvas units by the window. Poll drains the queue through Handle, which sorts the
 * events by type. Whether a text field is active decides if a key press means editing or play, so
 * SetTextInputActive has to follow the field's focus. Mouse drags use one fixed pointer id, while
 * fingers get small ids from a slot table that holds each id from touch to lift.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <optional>

#include "engine/Input.h"
#include "platform/sdl/SdlWindow.h"

namespace Engine::Sdl {
namespace {

constexpr std::int64_t FreeSlot = -1;

bool IsBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

// The keys of play; the letters sit under the left hand beside WASD, the digits are the slots.
std::optional<Key> PlayKey(SDL_Keycode key) {
    // These are keycodes, which follow the keyboard layout: the letter cases match the keys that
    // type those letters, wherever they sit.
    switch (key) {
    case SDLK_UP: case SDLK_w: return Key::Up;
    case SDLK_DOWN: case SDLK_s: return Key::Down;
    case SDLK_LEFT: case SDLK_a: return Key::Left;
    case SDLK_RIGHT: case SDLK_d: return Key::Right;
    case SDLK_RETURN: case SDLK_KP_ENTER: case SDLK_SPACE: return Key::Confirm;
    case SDLK_e: return Key::Power;
    case SDLK_1: return Key::Slot1;
    case SDLK_2: return Key::Slot2;
    case SDLK_3: return Key::Slot3;
    case SDLK_4: return Key::Slot4;
    case SDLK_5: return Key::Slot5;
    case SDLK_F1: return Key::Help;
    default: return std::nullopt;
    }
}

} // namespace

SdlInput::SdlInput(SdlWindow& window) : _window(window) { SDL_StopTextInput(); }

void SdlInput::SetTextInputActive(bool active, const Rect* field) {
    // Done before the early return below, so a field that moves or scrolls while active can still
    // update where the input method shows its text.
    if (active && field) {
        const Rect w = _window.CanvasToWindow(*field);
        SDL_Rect area{static_cast<int>(w.x), static_cast<int>(w.y), static_cast<int>(w.w), static_cast<int>(w.h)};
        SDL_SetTextInputRect(&area);
    }
    // Repeated calls with the same state stop here, so text input is not started afresh in the
    // middle of a composition.
    if (active == _textInput) return;
    _textInput = active;
    if (active) SDL_StartTextInput();
    else SDL_StopTextInput();
}

void SdlInput::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void SdlInput::Handle(const SDL_Event& e) {
    auto& input = Input::Instance();
    switch (e.type) {
    case SDL_QUIT: _quit = true; break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) _quit = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
            input.PushFocusLost();
        break;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) _window.ToggleFullscreen();
        // Editing keys of a text field; held Backspace repeats.
        if (_textInput && e.key.keysym.sym == SDLK_BACKSPACE) input.PushTextInput("\b");
        // Unlike Backspace, a held Enter counts once, so one long press cannot submit several
        // times.
        if (_textInput && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && !e.key.repeat)
            input.PushTextInput("\n");
        // While a field takes text, letters and digits are the name being typed, not play.
        if (!_textInput)
            if (auto key = PlayKey(e.key.keysym.sym)) input.PushKey(*key);
        break;
    case SDL_KEYUP:
        // Acts on release, which comes once per press, so holding the key does not go back through
        // several screens. It works during text input as well.
        if (IsBackKey(e.key.keysym.sym)) input.PushBackKey();
        break;
    case SDL_TEXTINPUT: input.PushTextInput(e.text.text); break;
    case SDL_TEXTEDITING: input.PushTextComposition(e.edit.text); break;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // A flipped wheel (natural scrolling) reports the opposite sign; negating it gives the
        // same direction for both settings, so a flipped -1 becomes 1. A purely horizontal scroll
        // leaves 0 here and is not pushed.
        const float notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
        if (notches != 0.0f)
            input.PushScroll(_window.WindowToCanvas(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)),
                             notches);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        // Remembered so that moves and the release are passed on only after a press that was
        // itself passed on.
        _mouseDown = true;
        input.PushPointer({MousePointerId, PointerPhase::Down,
                           _window.WindowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
        break;
    case SDL_MOUSEMOTION:
        // Hovering is not a pointer: only drags move one.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) break;
        input.PushPointer({MousePointerId, PointerPhase::Move,
                           _window.WindowToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !_mouseDown) break;
        _mouseDown = false;
        input.PushPointer({MousePointerId, PointerPhase::Up,
                           _window.WindowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
        break;
    case SDL_FINGERDOWN:
        input.PushPointer({FingerPointer(e.tfinger.fingerId, true), PointerPhase::Down,
                           _window.NormalizedToCanvas(e.tfinger.x, e.tfinger.y)});
        break;
    case SDL_FINGERMOTION:
        // Id 0 means the finger has no slot. It is also the mouse's pointer id, so letting it
        // through would move the mouse pointer.
        if (int id = FingerPointer(e.tfinger.fingerId, false); id > 0)
            input.PushPointer({id, PointerPhase::Move, _window.NormalizedToCanvas(e.tfinger.x, e.tfinger.y)});
        break;
    case SDL_FINGERUP:
        if (int id = FingerPointer(e.tfinger.fingerId, false); id > 0) {
            input.PushPointer({id, PointerPhase::Up, _window.NormalizedToCanvas(e.tfinger.x, e.tfinger.y)});
            // Only after the Up is pushed: the slot must still be held when its id is looked up.
            ReleaseFinger(e.tfinger.fingerId);
        }
        break;
    default: break;
    }
}

// Gives a finger the same id until it lifts. Fingers A and B get 1 and 2; if A lifts and C lands,
// C takes 1 while B keeps 2. All slots are searched for the finger before a free one is taken,
// otherwise B could be given a second id once slot 1 is free. Without `allocate`, an unknown
// finger gives 0.
int SdlInput::FingerPointer(std::int64_t fingerId, bool allocate) {
    for (size_t i = 0; i < _fingerSlots.size(); ++i)
        if (_fingerSlots[i] == fingerId) return static_cast<int>(i) + 1;
    if (!allocate) return 0;
    for (size_t i = 0; i < _fingerSlots.size(); ++i)
        if (_fingerSlots[i] == FreeSlot) {
            _fingerSlots[i] = fingerId;
            return static_cast<int>(i) + 1;
        }
    _fingerSlots.push_back(fingerId);
    return static_cast<int>(_fingerSlots.size());
}

// The slot is marked free rather than erased, because erasing would shift the ids of fingers still
// down.
void SdlInput::ReleaseFinger(std::int64_t fingerId) {
    for (auto& slot : _fingerSlots)
        if (slot == fingerId) slot = FreeSlot;
}

} // namespace Engine::Sdl
