#include "battle/BattleClearUI.h"

#include "battle/BattleClearFlow.h"
#include "battle/BattleController.h"
#include "battle/SeedLabel.h"
#include "engine/Motion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/ChildSelector.h"
#include "framework/ui/UIManager.h"

namespace Korvane {

void BattleClearUI::OnLayoutLoaded() {
    _selector = FindByName<Nuvio::ChildSelector>("clearTypeSelector");
    _dim = FindByName("Dim");
    _catcher = FindByName("RevealCatcher");
    const auto onClick = [this](std::string_view name, auto fn) {
        if (auto* button = FindByName<Engine::Button>(name)) button->onClick.Subscribe(fn);
    };
    onClick("RevealCatcher", [this] { OnTap(); });
    onClick("RoomExitButton", [this] {
        if (_flow) _flow->OnClickRewardExit();
    });
    onClick("SpotExitButton", [this] {
        if (_flow && spotClearUI.EffectDone()) _flow->OnClickRewardExit();
    });
    onClick("PickSkipButton", [this] {
        if (_flow) _flow->SkipPick();
    });
    _keySubscription = Engine::Input::Instance().onKey.SubscribeScoped([this](Engine::Key key) { OnKey(key); });
}

void BattleClearUI::OnKey(Engine::Key) {
    // Only while the catcher lies over the window (something still to reveal, no pick offered);
    // the same key then also moves or presses the menu focus, which is harmless on a finished reveal.
    if (_flow && IsActivated() && _catcher && _catcher->ActiveSelf()) OnTap();
}

void BattleClearUI::Bind(BattleClearFlow& flow, BattleController& battle) {
    _flow = &flow;
    _battle = &battle;
    SeedLabel::Fill(FindByName<Engine::Text>("textSeed"), &battle, FindByName("SeedTag"));
    roomClearUI.Bind(*this, flow);
    spotClearUI.Bind(*this);
    _showingSpot = false;
    ShowPanel();
}

void BattleClearUI::ShowPanel() {
    if (!_flow) return;
    _showingSpot = _flow->ShowingSpotClear();
    if (_selector) _selector->Select(_showingSpot ? 1 : 0);
    if (_showingSpot && _battle) spotClearUI.Show(*_battle);
    else roomClearUI.ClearUI();
    ShowCovers(); // at once: the board must not sit under a dim for the window's first frame
}

void BattleClearUI::ShowCovers() {
    // While the pick is offered the board under the window takes the tap: no dim, no catcher.
    const bool picking = !_showingSpot && _flow->Rewards().blockPick;
    if (_dim) _dim->Show(!picking);
    // The catcher lies over everything while something is still to reveal, then lets the exit through.
    const bool revealing = _showingSpot ? !spotClearUI.EffectDone() : !picking && !roomClearUI.RevealDone();
    if (_catcher) _catcher->Show(revealing);
}

void BattleClearUI::OnTap() {
    if (!_flow) return;
    if (_showingSpot) spotClearUI.FinishEffect();
    else roomClearUI.FinishReveal();
}

void BattleClearUI::Update() {
    if (!_flow || !IsActivated()) return;
    if (!_flow->IsOpen()) {
        _flow = nullptr;
        if (Nuvio::UIManager::Instance) Nuvio::UIManager::Instance->CloseUI(this);
        return;
    }
    if (_flow->ShowingSpotClear() != _showingSpot) ShowPanel();
    // The reveals and counters run on the screen clock (fast screens speed them up).
    if (_showingSpot) spotClearUI.Update(Engine::Motion::ScreenDelta());
    else roomClearUI.Update(Engine::Motion::ScreenDelta());
    ShowCovers();
}

bool BattleClearUI::OnBackButton() {
    if (!_flow) return false;
    if (_showingSpot) {
        if (!spotClearUI.EffectDone()) spotClearUI.FinishEffect();
        else _flow->OnClickRewardExit();
    } else if (_flow->Rewards().blockPick) {
        _flow->SkipPick();
    } else if (!roomClearUI.RevealDone()) {
        roomClearUI.FinishReveal();
    } else {
        _flow->OnClickRewardExit();
    }
    return true;
}

} // namespace Korvane
