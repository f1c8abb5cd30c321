// Whatever carries status effects reacts to their begin and end through this.
#pragma once
#include "data/StatusEffectType.h"

namespace Korvane {

class StatusEffectHolder;

class IBuffTarget {
public:
    virtual ~IBuffTarget() = default;
    virtual StatusEffectHolder& BuffHolder() = 0;
    virtual void OnBuffInit() = 0;
    virtual void OnBuffBegin(StatusEffectType buffType, float duration, float value) = 0;
    virtual void OnBuffEnd(StatusEffectType buffType) = 0;
};

} // namespace Korvane
