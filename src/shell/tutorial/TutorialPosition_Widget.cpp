/*
 * Resolves a window name and a widget name to the widget's centre on screen. Both are looked up
 * again on each call and no pointer is kept, so the window may close and reopen between calls.
 */
#include "shell/tutorial/TutorialPosition_Widget.h"

#include "battle/BattleController.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIManager.h"

namespace Korvane::Tutorial {

std::optional<Engine::Vector2> TutorialPosition_Widget::CalcPosition() const {
    if (_battleOnly && (!BattleController::Instance || !BattleController::Instance->NowPlaying())) return std::nullopt;
    Nuvio::BaseUI* window = Nuvio::UIManager::Instance ? Nuvio::UIManager::Instance->GetActivatedUI(_window) : nullptr;
    Engine::Widget* widget = window ? window->FindByName(_widget) : nullptr;
    if (!widget || !widget->IsVisible()) return std::nullopt;
    const Engine::Rect rect = widget->ScreenRect();
    // A widget without an area has no meaningful centre to point at, so it counts as missing.
    if (rect.w <= 0.0f || rect.h <= 0.0f) return std::nullopt;
    return rect.Center();
}

} // namespace Korvane::Tutorial
