// A line of advice: each time it is shown it reads "UI/GameTip/{0}" with {0} drawn from 0 to 9
// on the cosmetic stream, so a tip never changes what the rules draw.
#pragma once
#include "engine/ui/Text.h"

namespace Korvane {

class GameTip : public Engine::Text {
public:
    static constexpr int TipCount = 10;
    static constexpr const char* TipKey = "UI/GameTip/{0}";

    explicit GameTip(std::string name = "GameTip") : Engine::Text(std::move(name)) {}

    int CurrentTip() const { return _tip; }
    void OnEnable() override;

private:
    int _tip = -1;
};

} // namespace Korvane
