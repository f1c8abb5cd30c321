// The list of every key of the desktop game, from the options, the pause window or F1 in a
// fight. Closed with its × or the back key.
#pragma once
#include <string_view>

#include "framework/ui/BaseUI.h"

namespace Korvane {

class KeyHelpUI : public Nuvio::BaseUI {
public:
    static constexpr std::string_view LayoutWidgets[] = {"CloseButton"};

    void OnLayoutLoaded() override;
    bool OnBackButton() override;

    // Opens the list over whatever is shown (nothing without a window manager).
    static void Open();
};

} // namespace Korvane
