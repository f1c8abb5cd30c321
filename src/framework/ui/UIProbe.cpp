/*
 * Looks up widgets by name in the live window tree and presses them from code. Lookups go through
 * FromTop, which walks the UI root's children from last to first and stops at the first window for
 * which the visitor returns a widget. Press and Click both end in SimulateClick but refuse
 * differently: Press goes through Pressable and stays quiet, Click logs the reason.
 */
#include "framework/ui/UIProbe.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"

namespace Nuvio {
namespace {

// Open windows under the UI root, topmost first.
template <typename Visit>
Engine::Widget* FromTop(Visit visit) {
    if (!UIManager::Instance) return nullptr;
    Engine::Widget* root = UIManager::Instance->uiRoot;
    // The index is tested before it is decremented, so three children are visited as 2, 1, 0 and
    // an empty root gives no pass, without the unsigned index wrapping.
    for (size_t i = root->ChildCount(); i-- > 0;) {
        auto* window = dynamic_cast<BaseUI*>(root->Child(i));
        if (!window || !window->IsActivated() || window->IsDestroyPending() || !window->IsShowing()) continue;
        if (Engine::Widget* found = visit(window)) return found;
    }
    return nullptr;
}

} // namespace

Engine::Widget* UIProbe::Find(std::string_view widgetName) {
    return FromTop([&](BaseUI* w) { return w->FindByName(widgetName); });
}

Engine::Widget* UIProbe::Find(std::string_view windowName, std::string_view widgetName) {
    return FromTop([&](BaseUI* w) { return w->WindowName() == windowName ? w->FindByName(widgetName) : nullptr; });
}

std::optional<std::string> UIProbe::TextOf(std::string_view widgetName) {
    // The topmost match decides: if that widget has no text, the answer is nullopt and lower
    // windows are not tried.
    Engine::Widget* w = Find(widgetName);
    auto* text = w ? w->GetComponentInChildren<Engine::Text>() : nullptr;
    if (!text) return std::nullopt;
    return text->GetText();
}

std::string UIProbe::TopWindowName() {
    std::string name;
    // Returning the window itself ends the walk, so name is written at most once.
    FromTop([&](BaseUI* w) -> Engine::Widget* {
        name = w->WindowName();
        return w;
    });
    return name;
}

Engine::Widget* UIProbe::Pressable(Engine::Widget* widget) {
    if (!widget || !widget->IsVisible()) return nullptr;
    // The cast is null for anything but a button, so other widgets pass on visibility alone.
    if (auto* button = dynamic_cast<Engine::Button*>(widget); button && !button->IsInteractable()) return nullptr;
    return widget;
}

bool UIProbe::Press(Engine::Widget* widget) {
    if (!Pressable(widget)) return false;
    Engine::Log::Info("press: " + widget->Name());
    widget->SimulateClick();
    return true;
}

bool UIProbe::Click(std::string_view widgetName) {
    Engine::Widget* w = Find(widgetName);
    std::string problem;
    // The missing case comes first because the later tests dereference w.
    if (!w) problem = "no open window has it";
    else if (!w->IsVisible()) problem = "it is hidden";
    else if (auto* b = dynamic_cast<Engine::Button*>(w); b && !b->IsInteractable()) problem = "it is not interactable";
    if (!problem.empty()) {
        Engine::Log::Error("UIProbe: cannot click " + std::string(widgetName) + ": " + problem);
        return false;
    }
    w->SimulateClick();
    return true;
}

} // namespace Nuvio
