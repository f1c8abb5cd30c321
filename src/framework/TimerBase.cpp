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
    SetCallbacks(std::move(onEndCallback), std::move(onUpdateCallback));
}

void TimerBase::StartTickUpdater(float tick, TimerEnd onTickCallback, TimerUpdate onUpdateCallback) {
    ++_generation;
    _ended = false;
    _isTickUpdateMode = true;
    _duration = tick;
    _playTime = 0.0f;
    SetCallbacks(std::move(onTickCallback), std::move(onUpdateCallback));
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
    _inCallback = true;
    slot(args...);
    _inCallback = false;
    if (_callbacksPending) {
        _callbacksPending = false;
        _onEnd = std::move(_nextEnd);
        _onUpdate = std::move(_nextUpdate);
    }
}

void TimerBase::SetCallbacks(TimerEnd onEnd, TimerUpdate onUpdate) {
    // A callback that restarts or releases its own timer must not destroy the function that is
    // running: the new pair takes over when it returns.
    if (_inCallback) {
        _nextEnd = std::move(onEnd);
        _nextUpdate = std::move(onUpdate);
        _callbacksPending = true;
        return;
    }
    _onEnd = std::move(onEnd);
    _onUpdate = std::move(onUpdate);
}

bool TimerBase::CheckTimer() {
    Call(_onUpdate, _duration - _playTime, _playTime);
    if (_duration <= _playTime) {
        _duration = -1.0f;
        _ended = true;
        const unsigned generation = _generation;
        Call(_onEnd);
        return generation == _generation; // restarted by its own end: it runs on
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
    SetCallbacks(nullptr, nullptr);
    _duration = -1.0f;
    _playTime = 0.0f;
}

} // namespace Nuvio
