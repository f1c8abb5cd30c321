// Keeps at most one status effect per kind for its target, runs each timed one on a pooled timer,
// and tells the target (and an optional observer) when an effect begins and ends. Timers are held
// while the battle is paused, like every other battle duration.
#pragma once
#include <map>

#include "battle/IBuffHud.h"
#include "battle/IBuffTarget.h"
#include "battle/StatusEffect.h"

namespace Korvane {

class StatusEffectHolder {
public:
    StatusEffectHolder() = default;
    StatusEffectHolder(const StatusEffectHolder&) = delete;
    StatusEffectHolder& operator=(const StatusEffectHolder&) = delete;
    ~StatusEffectHolder() { RemoveStatusEffectAll(); }

    void SetTarget(IBuffTarget* target);
    void SetHud(IBuffHud* hud) { _hud = hud; }

    void AddStatusEffect(StatusEffectType type, float duration, float value);
    void RemoveStatusEffect(StatusEffectType type);
    void RemoveStatusEffectAll();
    bool HasStatusEffect(StatusEffectType type) const;
    StatusEffect* GetStatusEffect(StatusEffectType type) const;
    // Holds or releases every effect's countdown (the battle's pause).
    void Hold(bool hold);
    void OnRemove() { _statusEffects.clear(); }

private:
    std::map<StatusEffectType, StatusEffect*> _statusEffects;
    IBuffTarget* _target = nullptr;
    IBuffHud* _hud = nullptr;
    bool _held = false;
};

} // namespace Korvane
