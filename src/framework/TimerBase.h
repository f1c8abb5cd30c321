// A pooled countdown timer (or repeating tick) that the timer manager advances once per frame.
#pragma once
#include <functional>
#include <string>

#include "framework/IPoolObject.h"

namespace Nuvio {

class TimerManager;

class TimerBase : public IPoolObject {
public:
    using TimerEnd = std::function<void()>;
    using TimerUpdate = std::function<void(float remainTime, float playTime)>;

    static inline const std::string poolName = "TimerPool";
    static int objectID();

    float RemainTime() const { return _duration; }
    bool IsActivated() const { return _isActivated; }
    float PlayTime() const { return _playTime; }
    bool IsTickUpdateMode() const { return _isTickUpdateMode; }
    bool IsStopped() const { return _isStop; }

    void StartTimer(float duration, TimerEnd onEndCallback, TimerUpdate onUpdateCallback);
    void StartTickUpdater(float tick, TimerEnd onTickCallback, TimerUpdate onUpdateCallback);
    // Lengthens (or with a negative value shortens) the timer; true when that ended it.
    bool AddTime(float addTime);
    void Stop(bool stop) { _isStop = stop; }
    // The per-frame step; only the timer manager calls it.
    bool OnUpdate(float deltaTime);

    // Held timers keep their elapsed time; clients may hold a freshly spawned timer directly.
    bool _isStop = false;

    // Pool hooks.
    int GetObjectID() const override { return objectID(); }
    std::string GetPoolName() const override { return poolName; }
    IPoolObject* Instanciate(BasePool& pool) override;
    void OnRemove() override {}
    void OnSpawn(BasePool& pool) override;
    void OnDespawn(BasePool& pool) override;

private:
    friend class TimerManager;
    bool CheckTimer();
    bool CheckTickUpdate();
    template <typename Callback, typename... Args>
    void Call(Callback& slot, Args... args);
    void SetCallbacks(TimerEnd onEnd, TimerUpdate onUpdate);

    float _duration = -1.0f;
    float _playTime = 0.0f;
    bool _isTickUpdateMode = false;
    bool _isActivated = false;
    bool _ended = false;        // a timer-mode timer that has run its end
    unsigned _generation = 0;   // counts starts and releases: an end callback may restart its timer
    TimerEnd _onEnd;
    TimerUpdate _onUpdate;
    // Callbacks given while one of ours runs, taking over when it returns.
    bool _inCallback = false;
    bool _callbacksPending = false;
    TimerEnd _nextEnd;
    TimerUpdate _nextUpdate;
    // Book-keeping of the manager: in its live list, and already queued for removal.
    bool _inSpawnedList = false;
    bool _inRemoveList = false;
};

} // namespace Nuvio
