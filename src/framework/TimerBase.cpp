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
    _isTickUpdateMode = false;
    _duration = duration;
    _playTime = 0.0f;
    _onEnd = std::move(onEndCallback);
    _onUpdate = std::move(onUpdateCallback);
}

void TimerBase::StartTickUpdater(float tick, TimerEnd onTickCallback, TimerUpdate onUpdateCallback) {
    _isTickUpdateMode = true;
    _duration = tick;
    _playTime = 0.0f;
    _onEnd = std::move(onTickCallback);
    _onUpdate = std::move(onUpdateCallback);
}

bool TimerBase::AddTime(float addTime) {
    _duration += addTime;
    return _isTickUpdateMode ? CheckTickUpdate() : CheckTimer();
}

bool TimerBase::OnUpdate(float deltaTime) {
    if (_isStop) return false;
    _playTime += deltaTime;
    return _isTickUpdateMode ? CheckTickUpdate() : CheckTimer();
}

bool TimerBase::CheckTimer() {
    if (_onUpdate) _onUpdate(_duration - _playTime, _playTime);
    if (_duration <= _playTime) {
        _duration = -1.0f;
        if (_onEnd) _onEnd();
        return true;
    }
    return false;
}

bool TimerBase::CheckTickUpdate() {
    if (_onUpdate) _onUpdate(_duration - _playTime, _playTime);
    if (_duration <= _playTime) {
        _playTime = 0.0f;
        if (_onEnd) _onEnd();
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
    _isActivated = false;
    _onEnd = nullptr;
    _onUpdate = nullptr;
    _duration = -1.0f;
    _playTime = 0.0f;
}

} // namespace Nuvio
