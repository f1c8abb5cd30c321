#include "framework/TimerBase.h"

#include <memory>

#include "framework/BasePool.h"

namespace Nuvio {

int TimerBase::objectID() {
    // A stable string hash of the pool name (FNV-1a), the same on every run and machine.
    static const int id = [] {
        std::uint32_t h = 2166136261u;
        for (unsigned char c : poolName) h = (h ^ c) * 16777619u;
        return static_cast<int>(h);
    }();
    return id;
}

void TimerBase::StartTimer(float duration, TimerEnd onEndCallback, TimerUpdate onUpdateCallback) {
    ++_generation;
    _ended = false;
    _isTickUpdateMode = false;
    _duration = duration;
    _playTime = 0.0f;
    _onEnd = std::move(onEndCallback);
    _onUpdate = std::move(onUpdateCallback);
}

void TimerBase::StartTickUpdater(float tick, TimerEnd onTickCallback, TimerUpdate onUpdateCallback) {
    ++_generation;
    _ended = false;
    _isTickUpdateMode = true;
    _duration = tick;
    _playTime = 0.0f;
    _onEnd = std::move(onTickCallback);
    _onUpdate = std::move(onUpdateCallback);
}

bool TimerBase::AddTime(float addTime) {
    if (_ended) return true; // an ended timer stays ended; its end callback has run
    _duration += addTime;
    return _isTickUpdateMode ? CheckTickUpdate() : CheckTimer();
}

bool TimerBase::OnUpdate(float deltaTime) {
    // Ended by AddTime in the middle of a frame: it only waits to go back to its pool.
    if (_ended) return true;
    if (_isStop) return false;
    _playTime += deltaTime;
    return _isTickUpdateMode ? CheckTickUpdate() : CheckTimer();
}

template <typename Callback, typename... Args>
void TimerBase::Call(Callback& slot, Args... args) {
    if (!slot) return;
    // The callback may restart or release this timer, replacing the very function that runs:
    // run a moved-out copy, and put it back only when nothing started the timer anew.
    const unsigned generation = _generation;
    Callback running = std::move(slot);
    running(args...);
    if (generation == _generation && !slot) slot = std::move(running);
}

bool TimerBase::CheckTimer() {
    Call(_onUpdate, _duration - _playTime, _playTime);
    if (_duration <= _playTime) {
        _duration = -1.0f;
        _ended = true;
        Call(_onEnd);
        return true;
    }
    return false;
}

bool TimerBase::CheckTickUpdate() {
    Call(_onUpdate, _duration - _playTime, _playTime);
    if (_duration <= _playTime) {
        _playTime = 0.0f;
        Call(_onEnd);
    }
    return false;
}

IPoolObject* TimerBase::Instanciate(BasePool& pool) {
    auto copy = std::make_unique<TimerBase>();
    TimerBase* raw = copy.get();
    pool.AdoptPlain(std::move(copy));
    return raw;
}

void TimerBase::OnSpawn(BasePool&) {
    _isActivated = true;
    _isStop = false;
}

void TimerBase::OnDespawn(BasePool&) {
    ++_generation;
    _ended = false;
    _isActivated = false;
    _onEnd = nullptr;
    _onUpdate = nullptr;
    _duration = -1.0f;
    _playTime = 0.0f;
}

} // namespace Nuvio
