// Pointer, key and back-key input, and the window's focus. Back ends (SDL, tests) push events; the
// loop hands them out at the start of each frame, in the order they arrived.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Vector2.h"

namespace Engine {

enum class PointerPhase { Down, Move, Up };

// The keys of play, as the game means them; the back end decides which physical keys they are
// (arrows and WASD move, Enter or Space confirms, and so on), so the game never sees a key code.
enum class Key { Up, Down, Left, Right, Confirm, Power, Slot1, Slot2, Slot3, Slot4, Slot5, Help };

struct PointerEvent {
    int pointerId = 0;    // 0 for the mouse, finger ids for touches
    PointerPhase phase = PointerPhase::Down;
    Vector2 position;     // screen units of the logical 9:16 canvas, origin top-left
};

class Input {
public:
    static Input& Instance();

    void PushPointer(const PointerEvent& e) { _pending.push_back(e); }
    void PushBackKey() { _pendingBack = true; }
    void PushTextInput(std::string text) { _pendingText.push_back(std::move(text)); }
    // The input method's unfinished text (a Hangul syllable still being typed); "" once committed.
    void PushTextComposition(std::string text) { _pendingComposition = std::move(text); }
    // Mouse wheel over `position` (canvas units); `notches` > 0: turned away from the user.
    void PushScroll(Vector2 position, float notches) { _pendingScroll.push_back({position, notches}); }
    void PushKey(Key key) { _pendingKeys.push_back(key); }
    // The window lost the player's attention: focus went elsewhere or it was minimised.
    void PushFocusLost() { _pendingFocusLost = true; }

    // Raised during the frame's input step.
    Event<const PointerEvent&> onPointer;
    Event<const std::string&> onTextInput;
    Event<const std::string&> onTextComposition;
    Event<Vector2, float> onScroll;
    Event<Key> onKey;
    Event<> onFocusLost;
    // True during the frame in which the back key was released.
    bool BackKeyReleased() const { return _backThisFrame; }
    bool IsPointerDown(int pointerId = 0) const;
    Vector2 PointerPosition(int pointerId = 0) const;

    void Dispatch();
    void Reset();

private:
    struct Pointer {
        int id;
        bool down;
        Vector2 position;
    };
    std::vector<PointerEvent> _pending, _dispatching;
    std::vector<std::string> _pendingText, _textDispatching;
    std::vector<Pointer> _pointers;
    struct Scroll {
        Vector2 position;
        float notches;
    };
    std::vector<Scroll> _pendingScroll, _scrollDispatching;
    std::optional<std::string> _pendingComposition; // only the latest matters
    std::vector<Key> _pendingKeys, _keysDispatching;
    bool _pendingFocusLost = false;
    bool _pendingBack = false;
    bool _backThisFrame = false;
};

} // namespace Engine

KORVANE_ENUM_NAMES(Engine::Key, {"Up", Engine::Key::Up}, {"Down", Engine::Key::Down}, {"Left", Engine::Key::Left},
                   {"Right", Engine::Key::Right}, {"Confirm", Engine::Key::Confirm}, {"Power", Engine::Key::Power},
                   {"Slot1", Engine::Key::Slot1}, {"Slot2", Engine::Key::Slot2}, {"Slot3", Engine::Key::Slot3},
                   {"Slot4", Engine::Key::Slot4}, {"Slot5", Engine::Key::Slot5}, {"Help", Engine::Key::Help})
