/*
 * Copies each input raised through onRecord while subscribed, and starting again discards the
 * earlier records.
 */
#include "engine/InputRecorder.h"

#include "engine/Time.h"

namespace Engine {

void InputRecorder::Start() {
    _records.clear();
    _startFrame = Time::frameCount;
    _startTime = Time::time;
    _subscription = Input::Instance().onRecord.SubscribeScoped([this](const InputRecord& record) {
        InputRecord kept = record;
        // Started at frame 100, an input of frame 103 is kept as 3.
        kept.frame = record.frame - _startFrame;
        _records.push_back(std::move(kept));
    });
}

std::int64_t InputRecorder::Frames() const { return Time::frameCount - _startFrame; }

} // namespace Engine
