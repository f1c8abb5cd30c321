// The spot clear panel of the clear window: a burst of light for `effectTime` seconds, then the
// title, the spot's totals (rooms passed, loot gathered, with the loot as cards) and the exit that
// leaves the expedition. A tap during the effect shows the rest at once.
#pragma once
#include "battle/RewardsUI.h"

namespace Engine {
class Text;
class Widget;
} // namespace Engine

namespace Korvane {

class BattleController;

class SpotClearUI {
public:
    float effectTime = 1.0f;

    void Bind(Nuvio::BaseUI& window);
    void Show(const BattleController& battle);
    void Update(float dt);
    void FinishEffect();
    bool EffectDone() const { return _clock >= effectTime; }

private:
    void Apply();

    RewardsUI _loot;
    Engine::Widget *_effect = nullptr, *_title = nullptr, *_totals = nullptr, *_exit = nullptr;
    Engine::Text *_rooms = nullptr, *_lootText = nullptr;
    float _clock = 0.0f;
};

} // namespace Korvane
