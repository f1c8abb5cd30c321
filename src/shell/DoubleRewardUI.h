// The double-reward window shown in the village after an expedition that brought loot back:
// the items already added (one widget per item, up to MaxItems), the button that plays the
// sponsor clip (enabled only while the service has it ready) and the collect button. The rules
// are the offer's (`DoubleReward`); the window only shows them.
#pragma once
#include "framework/ui/BaseUI.h"

namespace Engine {
class Button;
}

namespace Korvane {

class DoubleReward;

class DoubleRewardUI : public Nuvio::BaseUI {
public:
    static constexpr int MaxItems = 6;

    void OnLayoutLoaded() override;
    void Bind(DoubleReward& offer);
    void Update() override;

private:
    void BuildItems();

    DoubleReward* _offer = nullptr;
    Engine::Button* _adButton = nullptr;
};

} // namespace Korvane
