/*
 * Takes one pooled effect from Take through OnBegin to Despawn. When the time runs out the timer
 * only calls OnEnd; the effect does not despawn itself, so the receiver of OnEnd has to do that.
 */
#include "battle/StatusEffect.h"

#include <memory>

#include "battle/BattlePools.h"
#include "framework/TimerManager.h"

namespace Korvane {

namespace {
// Prototype handed to the pool. Instanciate builds default objects and copies nothing from it.
StatusEffect& Original() {
    static StatusEffect original;
    return original;
}
} // namespace

int StatusEffect::GetObjectID() const { return BattlePools::KeyOf(poolName); }

StatusEffect* StatusEffect::Take() { return BattlePools::Take(Original()); }

void StatusEffect::OnBegin(StatusEffectType effectType, float duration, float effectValue,
                           std::function<void(StatusEffectType)> endCallback,
                           std::function<void(StatusEffectType, float, float)> updateCallback) {
    type = effectType;
    IsActivated = true;
    value = effectValue;
    OnEnd = std::move(endCallback);
    OnUpdate = std::move(updateCallback);
    if (duration <= 0.0f) return;
    Nuvio::TimerManager* timers = Nuvio::TimerManager::CreateInstance();
    timer = timers->Spawn(
        duration, [this] { if (OnEnd) OnEnd(type); },
        [this](float remain, float elapsed) { if (OnUpdate) OnUpdate(type, remain, elapsed); });
}

void StatusEffect::OnAccumulate(float duration) {
    // An effect without a time limit has no timer, so added time is ignored and it stays endless.
    if (timer) timer->AddTime(duration);
}

void StatusEffect::Hold(bool hold) {
    if (timer) timer->Stop(hold);
}

void StatusEffect::Despawn() {
    IsActivated = false;
    // The Instance check lets an effect be released when no timer manager exists.
    if (timer && Nuvio::TimerManager::Instance) Nuvio::TimerManager::Instance->Despawn(timer);
    timer = nullptr;
    if (_pool) _pool->Despawn(this);
}

Nuvio::IPoolObject* StatusEffect::Instanciate(Nuvio::BasePool& pool) {
    auto copy = std::make_unique<StatusEffect>();
    StatusEffect* raw = copy.get();
    pool.AdoptPlain(std::move(copy));
    return raw;
}

// Dropping the callbacks keeps an idle copy from holding on to what its last user captured.
void StatusEffect::OnDespawn(Nuvio::BasePool&) {
    IsActivated = false;
    timer = nullptr;
    OnEnd = nullptr;
    OnUpdate = nullptr;
    value = 0.0f;
}

} // namespace Korvane
