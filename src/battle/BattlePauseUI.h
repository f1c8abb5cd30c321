// The pause window: opening it pauses the battle, hiding it resumes; giving up asks first; the
// key list opens over it; the expedition's seed is shown at its foot.
#pragma once
#include <string_view>

#include "framework/ui/BaseUI.h"

namespace Korvane {

class BattlePauseUI : public Nuvio::BaseUI {
public:
    static constexpr std::string_view LayoutWidgets[] = {"ResumeButton", "LeaveButton", "HelpButton", "textSeed"};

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
