// Hands out pooled timers and advances every live one once per frame, after all other work.
#pragma once
#include <vector>

#include "framework/StaticInstance.h"
#include "framework/TimerBase.h"

namespace Nuvio {

class BasePool;

class TimerManager : public StaticInstance<TimerManager> {
public:
    TimerManager();
    ~TimerManager() override;

    TimerBase* Spawn(float duration, TimerBase::TimerEnd onEndCallback = {},
                     TimerBase::TimerUpdate onUpdateCallback = {});
    TimerBase* SpawnTickUpdater(float tick, TimerBase::TimerEnd onTickCallback = {},
                                TimerBase::TimerUpdate onUpdateCallback = {});
    void Despawn(TimerBase* timer);
    void StopTimer(bool stop) { _stop = stop; }
    bool IsStopped() const { return _stop; }

    // The manager's pass over its live timers for one frame.
    void UpdateTimers(float deltaTime);

    const std::vector<TimerBase*>& SpawnedTimers() const { return _spawnedTimers; }
    size_t PendingRemovals() const { return _removeList.size(); }
    BasePool* TimerPool() const { return _timerPool; }

private:
    TimerBase* Take();
    void EnsurePool();

    TimerBase _original;
    BasePool* _timerPool = nullptr;
    std::vector<TimerBase*> _spawnedTimers;
    std::vector<TimerBase*> _removeList;
    bool _stop = false;
};

} // namespace Nuvio
