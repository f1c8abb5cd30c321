/*
 * Routes every key event to OnKey through one subscription held in a function-local static, which
 * opens or closes the key list.
 */
#include "shell/KeyHelpHotkey.h"

#include "battle/BattleController.h"
#include "battle/KeyHelpUI.h"
#include "framework/ui/UIManager.h"

namespace Korvane {

namespace {
Engine::Subscription& KeySubscription() {
    static Engine::Subscription subscription;
    return subscription;
}
} // namespace

void KeyHelpHotkey::Install() { KeySubscription() = Engine::Input::Instance().onKey.SubscribeScoped(OnKey); }

void KeyHelpHotkey::OnKey(Engine::Key key) {
    Nuvio::UIManager* ui = Nuvio::UIManager::Instance;
    if (key != Engine::Key::Help || !ui) return;
    const BattleController* battle = BattleController::Instance;
    // While a battle is being played, only its Map state lets the key through; with no battle, or
    // one not playing, it works.
    if (battle && battle->NowPlaying() && battle->CurBattleState != BattleState::Map) return;
    if (ui->GetUI<KeyHelpUI>()) ui->CloseUI<KeyHelpUI>();
    else KeyHelpUI::Open();
}

} // namespace Korvane
