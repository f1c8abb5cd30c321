#include "engine/InputPlayback.h"

#include "engine/Time.h"

namespace Engine {

InputPlayback::InputPlayback(std::vector<InputRecord> records, std::int64_t startFrame, double startTime)
    : _records(std::move(records)), _startFrame(startFrame), _startTime(startTime) {}

InputPlayback::~InputPlayback() { End(); }

void InputPlayback::Begin(std::function<void()> onStart) {
    _onStart = std::move(onStart);
    _next = 0;
    _started = _stopAsked = false;
    _installed = true;
    Input::Instance().beforeDispatch = [this] { BeforeDispatch(); };
}

void InputPlayback::End() {
    if (!_installed) return;
    _installed = false;
    Input::Instance().beforeDispatch = nullptr;
}

std::int64_t InputPlayback::Frame() const { return Time::frameCount - _startFrame; }

void InputPlayback::BeforeDispatch() {
    Input& input = Input::Instance();
    // What the player does meanwhile is not part of the run; only the back key is heard (to stop).
    if (input.BackPending()) _stopAsked = true;
    input.DropPending();
    if (!_started) {
        _started = true;
        // The same clock as when the recording began: waits and timers fall on the same frames.
        Time::time = _startTime;
        Time::frameCount = _startFrame;
        if (_onStart) _onStart();
    }
    const std::int64_t frame = Frame();
    for (; _next < _records.size() && _records[_next].frame <= frame; ++_next)
        if (_records[_next].frame == frame) input.Push(_records[_next]);
}

} // namespace Engine
