// The mission button's mark: while any mission slot is complete, its "complete" badge blinks,
// switching every 0.3 s; otherwise the button shows its normal look. It sits invisibly under the
// button and follows the current play data, so a mission completed anywhere shows at once.
#pragma once
#include "engine/ui/Widget.h"

namespace Korvane::Mission {

class MissionStateIcon : public Engine::Widget {
public:
    static constexpr float BlinkPeriod = 0.3f;

    explicit MissionStateIcon(Engine::Widget* complete) : Engine::Widget("MissionStateIcon"), _complete(complete) {}

    void Update() override;
    bool Blinking() const { return _blinking; }

private:
    Engine::Widget* _complete;
    bool _blinking = false;
    float _elapsed = 0;
};

} // namespace Korvane::Mission
