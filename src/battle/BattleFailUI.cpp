/*
 * Connects the fail window's two buttons to BattleController. Either choice closes the window
 * first and then hands the decision over.
 */
#include "battle/BattleFailUI.h"

#include "battle/BattleController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"

namespace Korvane {

void BattleFailUI::OnLayoutLoaded() {
    if (auto* rebirth = FindByName<Engine::Button>("RebirthButton")) rebirth->onClick.Subscribe([this] { Rebirth(); });
    if (auto* village = FindByName<Engine::Button>("VillageButton")) village->onClick.Subscribe([this] { ToVillage(); });
}

void BattleFailUI::SetCanRebirth(bool canRebirth) {
    // Button and description change together, so the text never offers a rebirth the window does
    // not.
    if (auto* rebirth = FindByName("RebirthButton")) rebirth->SetActive(canRebirth);
    if (auto* desc = FindByName<Engine::Text>("Desc"))
        desc->SetLocalKey(canRebirth ? "Battle/Fail_Desc" : "Battle/Fail_DescNoRebirth");
}

void BattleFailUI::Rebirth() {
    // Nothing after CloseUI uses the window's own members, so the choice does not depend on what
    // closing does to it.
    if (Nuvio::UIManager::Instance) Nuvio::UIManager::Instance->CloseUI(this);
    if (BattleController::Instance) BattleController::Instance->ChooseRebirth();
}

void BattleFailUI::ToVillage() {
    if (Nuvio::UIManager::Instance) Nuvio::UIManager::Instance->CloseUI(this);
    if (BattleController::Instance) BattleController::Instance->LeaveBattle();
}

} // namespace Korvane
