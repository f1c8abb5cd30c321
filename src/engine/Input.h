// Pointer, key and back-key input, and the window's focus. Back ends (SDL, tests) push events; the
// loop hands them out at the start of each frame, in the order they arrived.
#pragma once
#include <functional>
#include <cstdint>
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

// One input as the frame's input step handed it out; what a recording keeps of play.
struct InputRecord {
    enum class Kind { Pointer, Text, Composition, Scroll, Key, FocusLost, Back, Choice };
    std::int64_t frame = 0; // the frame it was handed out in (a recording counts from its start)
    Kind kind = Kind::Pointer;
    PointerEvent pointer{}; // Pointer
    Vector2 position{};     // Scroll
    float notches = 0.0f;   // Scroll
    Key key = Key::Confirm; // Key
    std::string text{};     // Text, Composition, Choice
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
    // A named action that is not a pointer or a key (a script's "click Widget", a tool's command):
    // it is handed out with the frame's other input, so recordings keep it in its place.
    void PushChoice(std::string choice) { _pendingChoices.push_back(std::move(choice)); }
    // Puts a recorded input back in the queue, to be handed out in this frame's input step.
    void Push(const InputRecord& record);
    // Forgets every input not handed out yet (a replay keeps the live mouse and keys away).
    void DropPending();

    // Raised during the frame's input step.
    Event<const PointerEvent&> onPointer;
    Event<const std::string&> onTextInput;
    Event<const std::string&> onTextComposition;
    Event<Vector2, float> onScroll;
    Event<Key> onKey;
    Event<> onFocusLost;
    Event<const std::string&> onChoice;
    // Before the frame's input is handed out: a replay puts in the frame's recorded input here.
    std::function<void()> beforeDispatch;
    // Each input as it is handed out, before its own listeners hear of it (so an input that starts
    // a recording is not part of it).
    Event<const InputRecord&> onRecord;
    // True during the frame in which the back key was released.
    bool BackKeyReleased() const { return _backThisFrame; }
    // The back key was pressed and is not handed out yet.
    bool BackPending() const { return _pendingBack; }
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
    bool NothingPending() const;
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
    std::vector<std::string> _pendingChoices, _choicesDispatching;
    bool _pendingFocusLost = false;
    bool _pendingBack = false;
    bool _backThisFrame = false;
};

} // namespace Engine

KORVANE_ENUM_NAMES(Engine::Key, {"Up", Engine::Key::Up}, {"Down", Engine::Key::Down}, {"Left", Engine::Key::Left},
                   {"Right", Engine::Key::Right}, {"Confirm", Engine::Key::Confirm}, {"Power", Engine::Key::Power},
                   {"Slot1", Engine::Key::Slot1}, {"Slot2", Engine::Key::Slot2}, {"Slot3", Engine::Key::Slot3},
                   {"Slot4", Engine::Key::Slot4}, {"Slot5", Engine::Key::Slot5}, {"Help", Engine::Key::Help})
