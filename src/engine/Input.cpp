/*
 * Collects input between frames in one queue per kind and hands it to listeners when the loop
 * calls Dispatch. Each input goes to onRecord first, then to the event of its own kind, so a
 * recorder sees the same sequence as the game. Kinds go out in a fixed order, and arrival order
 * holds only within a kind. Pointer states are updated just before their event is raised, so
 * listeners that query them see the new position.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Time.h"

namespace Engine {

Input& Input::Instance() {
    static Input input;
    return input;
}

bool Input::IsPointerDown(int pointerId) const {
    auto it = std::find_if(_pointers.begin(), _pointers.end(), [&](const Pointer& p) { return p.id == pointerId; });
    return it != _pointers.end() && it->down;
}

// An id that has sent no event since the last Reset gives a default Vector2, not an error.
Vector2 Input::PointerPosition(int pointerId) const {
    auto it = std::find_if(_pointers.begin(), _pointers.end(), [&](const Pointer& p) { return p.id == pointerId; });
    return it == _pointers.end() ? Vector2{} : it->position;
}

void Input::Push(const InputRecord& r) {
    switch (r.kind) {
    case InputRecord::Kind::Pointer: PushPointer(r.pointer); break;
    case InputRecord::Kind::Text: PushTextInput(r.text); break;
    case InputRecord::Kind::Composition: PushTextComposition(r.text); break;
    case InputRecord::Kind::Scroll: PushScroll(r.position, r.notches); break;
    case InputRecord::Kind::Key: PushKey(r.key); break;
    case InputRecord::Kind::FocusLost: PushFocusLost(); break;
    case InputRecord::Kind::Back: PushBackKey(); break;
    case InputRecord::Kind::Choice: PushChoice(r.text); break;
    }
}

// Clears only what is waiting. Known pointers and the current frame's back flag stay as they are.
void Input::DropPending() {
    _pending.clear();
    _pendingText.clear();
    _pendingComposition.reset();
    _pendingScroll.clear();
    _pendingKeys.clear();
    _pendingChoices.clear();
    _pendingFocusLost = false;
    _pendingBack = false;
}

void Input::Dispatch() {
    if (beforeDispatch) beforeDispatch();
    // Read after beforeDispatch, because a playback's first frame sets Time::frameCount there;
    // read earlier, the records would carry the old number.
    const std::int64_t frame = Time::frameCount;
    auto record = [&](InputRecord r) {
        r.frame = frame;
        onRecord.Raise(r);
    };
    // Assigned on every call, before the early return below, so the flag lasts exactly one frame.
    _backThisFrame = _pendingBack;
    _pendingBack = false;
    // The back key is read during the frame rather than raised: it is recorded first.
    if (_backThisFrame) record({.kind = InputRecord::Kind::Back});
    if (NothingPending()) return; // most frames bring no input at all
    _dispatching.clear();
    // Listeners may push while this loop runs: a new pointer event lands in the other vector,
    // leaves the iteration intact and waits for the next frame. Swapping also keeps both buffers'
    // capacity.
    std::swap(_pending, _dispatching);
    for (const PointerEvent& e : _dispatching) {
        auto it = std::find_if(_pointers.begin(), _pointers.end(), [&](const Pointer& p) { return p.id == e.pointerId; });
        // The first event of an id adds its entry. Entries stay after Up, so the last position can
        // still be asked for.
        if (it == _pointers.end()) it = _pointers.insert(_pointers.end(), Pointer{e.pointerId, false, {}});
        it->position = e.position;
        it->down = e.phase != PointerPhase::Up;
        record({.kind = InputRecord::Kind::Pointer, .pointer = e});
        onPointer.Raise(e);
    }
    _textDispatching.clear();
    std::swap(_pendingText, _textDispatching);
    for (const std::string& t : _textDispatching) {
        record({.kind = InputRecord::Kind::Text, .text = t});
        onTextInput.Raise(t);
    }
    if (_pendingComposition) {
        // Taken out and reset before raising, so a composition pushed by a listener is kept for
        // the next frame.
        const std::string composition = std::move(*_pendingComposition);
        _pendingComposition.reset();
        record({.kind = InputRecord::Kind::Composition, .text = composition});
        onTextComposition.Raise(composition);
    }
    _scrollDispatching.clear();
    std::swap(_pendingScroll, _scrollDispatching);
    for (const Scroll& s : _scrollDispatching) {
        record({.kind = InputRecord::Kind::Scroll, .position = s.position, .notches = s.notches});
        onScroll.Raise(s.position, s.notches);
    }
    _keysDispatching.clear();
    std::swap(_pendingKeys, _keysDispatching);
    for (Key key : _keysDispatching) {
        record({.kind = InputRecord::Kind::Key, .key = key});
        onKey.Raise(key);
    }
    // Several focus changes in one frame are one absence.
    if (_pendingFocusLost) {
        _pendingFocusLost = false;
        record({.kind = InputRecord::Kind::FocusLost});
        onFocusLost.Raise();
    }
    _choicesDispatching.clear();
    std::swap(_pendingChoices, _choicesDispatching);
    for (const std::string& c : _choicesDispatching) {
        record({.kind = InputRecord::Kind::Choice, .text = c});
        onChoice.Raise(c);
    }
}

// The back key is not checked, as Dispatch has already taken its flag by the time it asks.
bool Input::NothingPending() const {
    return _pending.empty() && _pendingText.empty() && !_pendingComposition && _pendingScroll.empty() &&
           _pendingKeys.empty() && !_pendingFocusLost && _pendingChoices.empty();
}

void Input::Reset() {
    DropPending();
    _pointers.clear();
    _backThisFrame = false;
    onPointer.Clear();
    onTextInput.Clear();
    onTextComposition.Clear();
    onScroll.Clear();
    onKey.Clear();
    onFocusLost.Clear();
    onChoice.Clear();
    onRecord.Clear();
    beforeDispatch = nullptr;
}

} // namespace Engine
