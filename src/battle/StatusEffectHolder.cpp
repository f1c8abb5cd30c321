/*
 * Maps each kind to one pooled effect and passes its begin, update and end on to the target and
 * the hud. A timer that runs out comes back through OnEnd into RemoveStatusEffect, so expiry and
 * manual removal share one path.
 */
#include "battle/StatusEffectHolder.h"

#include "battle/BattlePools.h"

namespace Korvane {

void StatusEffectHolder::SetTarget(IBuffTarget* target) {
    _target = target;
    StatusEffect* warm = StatusEffect::Take(); // registers the pool with its first copies
    if (warm) warm->Despawn();
    if (_target) _target->OnBuffInit();
}

void StatusEffectHolder::AddStatusEffect(StatusEffectType type, float duration, float value) {
    if (StatusEffect* held = GetStatusEffect(type)) {
        // A kind already held only gains time and keeps its first value, yet the target is still
        // told the new duration and value below.
        held->OnAccumulate(duration);
    } else if (StatusEffect* effect = StatusEffect::Take()) {
        effect->OnBegin(
            type, duration, value, [this](StatusEffectType ended) { RemoveStatusEffect(ended); },
            [this](StatusEffectType updated, float remain, float) {
                if (_hud) _hud->OnBuffUpdate(updated, remain);
            });
        // Hold reaches only the effects present when it is called, so one begun during a pause
        // must be held here or it would count down.
        effect->Hold(_held);
        _statusEffects[type] = effect;
    }
    if (_target) _target->OnBuffBegin(type, duration, value);
    if (_hud) _hud->OnBuffBegin(type);
}

void StatusEffectHolder::RemoveStatusEffect(StatusEffectType type) {
    auto found = _statusEffects.find(type);
    if (found == _statusEffects.end()) return;
    StatusEffect* effect = found->second;
    // Erasing before the callbacks means that a target asking during OnBuffEnd no longer finds the
    // kind, and adding it again from there starts a new effect.
    _statusEffects.erase(found);
    if (_target) _target->OnBuffEnd(type);
    if (_hud) _hud->OnBuffEnd(type);
    effect->Despawn();
}

void StatusEffectHolder::RemoveStatusEffectAll() {
    // The loop walks a moved-out map, so callbacks may change _statusEffects without breaking the
    // iteration.
    auto held = std::move(_statusEffects);
    _statusEffects.clear();
    for (auto& [type, effect] : held) {
        if (effect->IsActivated) {
            if (_target) _target->OnBuffEnd(type);
            if (_hud) _hud->OnBuffEnd(type);
        }
        effect->Despawn();
    }
}

bool StatusEffectHolder::HasStatusEffect(StatusEffectType type) const {
    const StatusEffect* effect = GetStatusEffect(type);
    return effect && effect->IsActivated;
}

StatusEffect* StatusEffectHolder::GetStatusEffect(StatusEffectType type) const {
    auto found = _statusEffects.find(type);
    return found == _statusEffects.end() ? nullptr : found->second;
}

void StatusEffectHolder::Hold(bool hold) {
    _held = hold;
    for (auto& [type, effect] : _statusEffects) effect->Hold(hold);
}

} // namespace Korvane
