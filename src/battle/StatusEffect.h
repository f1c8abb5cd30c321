// One held status effect (pool "StatusEffectPool"): its kind, the value of its first begin and, when
// it is timed, the countdown that ends it.
#pragma once
#include <functional>
#include <string>

#include "data/StatusEffectType.h"
#include "framework/IPoolObject.h"

namespace Nuvio {
class TimerBase;
}

namespace Korvane {

class StatusEffect : public Nuvio::IPoolObject {
public:
    static inline const std::string poolName = "StatusEffectPool";

    StatusEffectType type = StatusEffectType::ElectricShock;
    float value = 0.0f;
    Nuvio::TimerBase* timer = nullptr;
    std::function<void(StatusEffectType)> OnEnd;
    std::function<void(StatusEffectType, float remain, float elapsed)> OnUpdate;
    bool IsActivated = false;

    static StatusEffect* Take();
    // A duration of 0 or less: no time limit.
    void OnBegin(StatusEffectType effectType, float duration, float effectValue,
                 std::function<void(StatusEffectType)> endCallback,
                 std::function<void(StatusEffectType, float, float)> updateCallback);
    void OnAccumulate(float duration);
    void Hold(bool hold);
    void Despawn();

    int GetObjectID() const override;
    std::string GetPoolName() const override { return poolName; }
    Nuvio::IPoolObject* Instanciate(Nuvio::BasePool& pool) override;
    void OnRemove() override {}
    void OnSpawn(Nuvio::BasePool& pool) override { _pool = &pool; }
    void OnDespawn(Nuvio::BasePool& pool) override;

private:
    Nuvio::BasePool* _pool = nullptr;
};

} // namespace Korvane
