/*
 * Reaches the village screen through the UI manager for menu windows that hold no pointer to it.
 */
#include "shell/VillageMenu.h"

#include "framework/ui/UIManager.h"
#include "shell/VillageUI.h"

namespace Korvane {

// Deselecting comes first and may already close the window; the check at the end then closes it
// only if it is still active.
void VillageMenu::Release(Nuvio::BaseUI* window) {
    VillageUI* village = Nuvio::UIManager::Instance ? Nuvio::UIManager::Instance->GetUI<VillageUI>() : nullptr;
    if (village && village->_horizontalButtonController.SelectedIndex() != HorizontalButtonController::None)
        village->HorizontalButtonDeselect();
    if (window && window->IsActivated()) window->Close();
}

void VillageMenu::SetVillageDrag(bool enable) {
    if (VillageUI* village = Nuvio::UIManager::Instance ? Nuvio::UIManager::Instance->GetUI<VillageUI>() : nullptr)
        village->SetVillageDragEnable(enable);
}

} // namespace Korvane
