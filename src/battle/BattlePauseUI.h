// The pause window: opening it pauses the battle, hiding it resumes; giving up asks first; the
// key list opens over it.
#pragma once
#include "framework/ui/BaseUI.h"

namespace Korvane {

class BattlePauseUI : public Nuvio::BaseUI {
public:
    void OnLayoutLoaded() override;
    void OnOpenStart() override;
    void OnCloseStart() override;
    bool OnBackButton() override;
    void Show(bool show) override;

    void Resume();
    // Asks "System/GiveUp"; a yes leaves the battle.
    void AskGiveUp();
};

} // namespace Korvane
