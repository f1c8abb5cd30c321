/*
 * Binds the shared item section to the frame the subclass names, passes its sell clicks to the
 * subclass's OnClickSellItem, and closes on the buttons or the back key.
 */
#include "shell/inventory/ItemSectionWindow.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"

namespace Korvane {

void ItemSectionWindow::OnLayoutLoaded() {
    if (!_section.Bind(FindByName(_frameName), [this](int count) { OnClickSellItem(count); }))
        Engine::Log::Error(WindowName() + " layout lacks a part of " + _frameName);
    for (const char* name : {"CloseButton", "Dim"})
        if (auto* button = FindByName<Engine::Button>(name)) button->onClick.Subscribe([this] { Close(); });
}

bool ItemSectionWindow::OnBackButton() {
    Close();
    return true;
}

} // namespace Korvane
