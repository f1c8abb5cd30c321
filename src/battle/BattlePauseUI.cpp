/*
 * Holds the fight paused while its window is up and offers resuming, giving up and the key list.
 * The battle's pause flag follows the window through OnOpenStart, OnCloseStart and Show, while
 * Resume only asks the window manager to close the window. The resume button, the back button and
 * a confirmed give-up share that one path.
 */
#include "battle/BattlePauseUI.h"

#include "battle/BattleController.h"
#include "battle/KeyHelpUI.h"
#include "battle/SeedLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "framework/ui/PopupUI.h"
#include "framework/ui/UIManager.h"

namespace Korvane {

void BattlePauseUI::OnLayoutLoaded() {
    if (auto* resume = FindByName<Engine::Button>("ResumeButton")) resume->onClick.Subscribe([this] { Resume(); });
    if (auto* leave = FindByName<Engine::Button>("LeaveButton")) leave->onClick.Subscribe([this] { AskGiveUp(); });
    if (auto* help = FindByName<Engine::Button>("HelpButton")) help->onClick.Subscribe(KeyHelpUI::Open);
}

void BattlePauseUI::OnOpenStart() {
    Nuvio::BaseUI::OnOpenStart();
    SeedLabel::Fill(FindByName<Engine::Text>("textSeed"), BattleController::Instance);
    if (BattleController::Instance) BattleController::Instance->Pause(true);
}

void BattlePauseUI::OnCloseStart() {
    if (BattleController::Instance) BattleController::Instance->Pause(false);
    Nuvio::BaseUI::OnCloseStart();
}

void BattlePauseUI::Show(bool show) {
    Nuvio::BaseUI::Show(show);
    // Hiding the window without closing it lifts the pause too, and showing it again restores it.
    if (BattleController::Instance) BattleController::Instance->Pause(show);
}

bool BattlePauseUI::OnBackButton() {
    Resume();
    return true;
}

void BattlePauseUI::Resume() {
    if (Nuvio::UIManager::Instance) Nuvio::UIManager::Instance->CloseUI(this);
}

void BattlePauseUI::AskGiveUp() {
    Nuvio::PopupUI::Show(Nuvio::PopupUI::PopupType::Yes_No, Engine::Localization::Get("System/GiveUp"),
                         [this](Nuvio::PopupUI::PopupUIResult result) {
                             // Any answer but Yes changes nothing, so the pause window stays as it
                             // was; Yes closes it before the battle is left.
                             if (result != Nuvio::PopupUI::PopupUIResult::Yes) return;
                             Resume();
                             if (BattleController::Instance) BattleController::Instance->LeaveBattle();
                         });
}

} // namespace Korvane
