/*
 * Gives CloseButton and the back key the same way out, Close, and shows the window through
 * UIManager when one exists.
 */
#include "battle/KeyHelpUI.h"

#include "engine/ui/Button.h"
#include "framework/ui/UIManager.h"

namespace Korvane {

void KeyHelpUI::OnLayoutLoaded() {
    if (auto* close = FindByName<Engine::Button>("CloseButton")) close->onClick.Subscribe([this] { Close(); });
}

bool KeyHelpUI::OnBackButton() {
    Close();
    return true;
}

void KeyHelpUI::Open() {
    if (Nuvio::UIManager::Instance) Nuvio::UIManager::Instance->ShowUI<KeyHelpUI>();
}

} // namespace Korvane
