#include "engine/Input.h"

#include <algorithm>

namespace Engine {

Input& Input::Instance() {
    static Input input;
    return input;
}

bool Input::IsPointerDown(int pointerId) const {
    auto it = std::find_if(_pointers.begin(), _pointers.end(), [&](const Pointer& p) { return p.id == pointerId; });
    return it != _pointers.end() && it->down;
}

Vector2 Input::PointerPosition(int pointerId) const {
    auto it = std::find_if(_pointers.begin(), _pointers.end(), [&](const Pointer& p) { return p.id == pointerId; });
    return it == _pointers.end() ? Vector2{} : it->position;
}

void Input::Dispatch() {
    _backThisFrame = _pendingBack;
    _pendingBack = false;
    _dispatching.clear();
    std::swap(_pending, _dispatching);
    for (const PointerEvent& e : _dispatching) {
        auto it = std::find_if(_pointers.begin(), _pointers.end(), [&](const Pointer& p) { return p.id == e.pointerId; });
        if (it == _pointers.end()) it = _pointers.insert(_pointers.end(), Pointer{e.pointerId, false, {}});
        it->position = e.position;
        it->down = e.phase != PointerPhase::Up;
        onPointer.Raise(e);
    }
    _textDispatching.clear();
    std::swap(_pendingText, _textDispatching);
    for (const std::string& t : _textDispatching) onTextInput.Raise(t);
    if (_pendingComposition) {
        const std::string composition = std::move(*_pendingComposition);
        _pendingComposition.reset();
        onTextComposition.Raise(composition);
    }
    _scrollDispatching.clear();
    std::swap(_pendingScroll, _scrollDispatching);
    for (const Scroll& s : _scrollDispatching) onScroll.Raise(s.position, s.notches);
    _keysDispatching.clear();
    std::swap(_pendingKeys, _keysDispatching);
    for (Key key : _keysDispatching) onKey.Raise(key);
    // Several focus changes in one frame are one absence.
    if (_pendingFocusLost) {
        _pendingFocusLost = false;
        onFocusLost.Raise();
    }
}

void Input::Reset() {
    _pending.clear();
    _pendingText.clear();
    _pendingComposition.reset();
    _pendingScroll.clear();
    _pendingKeys.clear();
    _pendingFocusLost = false;
    _pointers.clear();
    _pendingBack = _backThisFrame = false;
    onPointer.Clear();
    onTextInput.Clear();
    onTextComposition.Clear();
    onScroll.Clear();
    onKey.Clear();
    onFocusLost.Clear();
}

} // namespace Engine
