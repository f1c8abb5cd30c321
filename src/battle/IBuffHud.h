// An optional observer of a status-effect holder (a buff bar).
#pragma once
#include "data/StatusEffectType.h"

namespace Korvane {

class IBuffHud {
public:
    virtual ~IBuffHud() = default;
    virtual void OnBuffBegin(StatusEffectType buffType) = 0;
    virtual void OnBuffEnd(StatusEffectType buffType) = 0;
    virtual void OnBuffUpdate(StatusEffectType buffType, float remainTime) = 0;
};

} // namespace Korvane
