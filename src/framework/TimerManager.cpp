#include "framework/TimerManager.h"

#include <algorithm>

#include "engine/GameLoop.h"
#include "engine/Log.h"
#include "framework/PoolManager.h"

namespace Nuvio {

TimerManager::TimerManager() : StaticInstance<TimerManager>("TimerManager") {
    _spawnedTimers.reserve(64);
    _removeList.reserve(64);
    EnsurePool();
    Engine::GameLoop::Instance().timerPass = [](float dt) {
        if (Instance) Instance->UpdateTimers(dt);
    };
}

TimerManager::~TimerManager() {
    Engine::GameLoop::Instance().timerPass = nullptr;
    if (PoolManager::Instance && _timerPool) PoolManager::Instance->RemovePool(_timerPool);
}

void TimerManager::EnsurePool() {
    PoolManager* pools = PoolManager::CreateInstance();
    _timerPool = pools->RegistPool(TimerBase::objectID(), &_original, 10, 5);
    // Timers belong to this long-lived manager, not to a scene.
    pools->KeepAcrossScenes(TimerBase::objectID());
}

TimerBase* TimerManager::Take() {
    // The pool may have been removed behind our back (the pool manager was torn down).
    if (!PoolManager::Instance || PoolManager::Instance->GetRegisteredPool(TimerBase::objectID()) != _timerPool)
        EnsurePool();
    auto* timer = dynamic_cast<TimerBase*>(_timerPool->Spawn());
    if (!timer) return nullptr;
    timer->_inSpawnedList = true;
    timer->_inRemoveList = false;
    _spawnedTimers.push_back(timer);
    return timer;
}

TimerBase* TimerManager::Spawn(float duration, TimerBase::TimerEnd onEndCallback,
                               TimerBase::TimerUpdate onUpdateCallback) {
    TimerBase* timer = Take();
    if (timer) timer->StartTimer(duration, std::move(onEndCallback), std::move(onUpdateCallback));
    return timer;
}

TimerBase* TimerManager::SpawnTickUpdater(float tick, TimerBase::TimerEnd onTickCallback,
                                          TimerBase::TimerUpdate onUpdateCallback) {
    TimerBase* timer = Take();
    if (timer) timer->StartTickUpdater(tick, std::move(onTickCallback), std::move(onUpdateCallback));
    return timer;
}

void TimerManager::Despawn(TimerBase* timer) {
    if (!timer || !timer->_inSpawnedList) {
        Engine::Log::Error("TimerManager에 없는 Timer Instance 입니다.");
        return;
    }
    // Already queued: returning it twice would hand one timer to two owners.
    if (timer->_inRemoveList) return;
    timer->_inRemoveList = true;
    _removeList.push_back(timer);
}

void TimerManager::UpdateTimers(float deltaTime) {
    if (_spawnedTimers.empty() || _stop) return;
    // The length is read again each step: a timer spawned by a callback runs in this same pass.
    for (size_t i = 0; i < _spawnedTimers.size(); ++i) {
        TimerBase* timer = _spawnedTimers[i];
        // A timer already released waits for its pool: its owner may be gone, so no callback runs.
        if (timer->_inRemoveList) continue;
        if (timer->_isActivated && !timer->OnUpdate(deltaTime)) continue;
        if (!timer->_inRemoveList) {
            timer->_inRemoveList = true;
            _removeList.push_back(timer);
        }
    }
    if (_removeList.empty()) return;
    for (TimerBase* timer : _removeList) {
        timer->_inRemoveList = false;
        timer->_inSpawnedList = false;
        _timerPool->Despawn(timer);
    }
    // One sweep keeps the live list in spawn order.
    _spawnedTimers.erase(std::remove_if(_spawnedTimers.begin(), _spawnedTimers.end(),
                                        [](const TimerBase* t) { return !t->_inSpawnedList; }),
                         _spawnedTimers.end());
    _removeList.clear();
}

} // namespace Nuvio
