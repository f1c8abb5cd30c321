// The event window: the scene's picture, the title, the text with Next or the question with one
// button per choice, over a cover that keeps the board out of reach (lifted while a block is to be
// picked). It draws what the running BattleEventRoom holds and passes taps back to it; the back
// key ends the event (once). It closes when the script has ended.
#pragma once
#include "framework/ui/BaseUI.h"

namespace Korvane {

class BattleEventRoom;

class BattleEventUI : public Nuvio::BaseUI {
public:
    static constexpr int ChoiceButtons = 4;

    // Opens, redraws or closes the window as the room changes (the shell installs it).
    static void Follow(BattleEventRoom& room);

    void OnLayoutLoaded() override;
    bool OnBackButton() override;
    void Refresh(const BattleEventRoom& room);
};

} // namespace Korvane
