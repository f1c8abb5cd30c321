// Pointer and back-key input. Back ends (SDL, tests) push events; the loop hands them out at the
// start of each frame, in the order they arrived.
#pragma once
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Vector2.h"

namespace Engine {

enum class PointerPhase { Down, Move, Up };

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

    // Raised during the frame's input step.
    Event<const PointerEvent&> onPointer;
    Event<const std::string&> onTextInput;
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
    bool _pendingBack = false;
    bool _backThisFrame = false;
};

} // namespace Engine
