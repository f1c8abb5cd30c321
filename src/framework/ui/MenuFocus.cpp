/*
 * Turns key events into a focus that moves between buttons, and draws a frame around the focused
 * one. The focus is kept as an instance id, not a pointer, and each lookup collects the top
 * window's buttons afresh. A button that was destroyed, hidden or disabled is therefore not found,
 * and Focused returns null instead of a stale pointer.
 */
#include "framework/ui/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/Button.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIManager.h"

namespace Nuvio {

namespace {
// Goes depth first, a parent before its children, so the list follows the order of the tree. An
// inactive node cuts off its whole subtree, while a button that cannot be pressed is left out but
// its children are still visited.
void Collect(Engine::SceneObject* node, std::vector<Engine::Button*>& out) {
    if (!node->ActiveSelf()) return;
    if (auto* button = dynamic_cast<Engine::Button*>(node); button && button->IsInteractable()) out.push_back(button);
    for (size_t i = 0; i < node->ChildCount(); ++i) Collect(node->Child(i), out);
}
} // namespace

MenuFocus::MenuFocus(UIManager* manager) : Engine::SceneObject("MenuFocus"), _manager(manager) {
    renderLayer = "UI Top";
    // The handler captures this, so the subscription is held in a member and ends with the object.
    _subscription = Engine::Input::Instance().onKey.SubscribeScoped([this](Engine::Key key) { OnKey(key); });
}

BaseUI* MenuFocus::TopWindow() const {
    Engine::Widget* root = _manager->uiRoot;
    // Walks from the last child, the order HandleBackKey also uses. The test comes before the
    // decrement, so the unsigned index stops at 0, and a null root gives no rounds at all.
    for (size_t i = root ? root->ChildCount() : 0; i-- > 0;) {
        auto* window = dynamic_cast<BaseUI*>(root->Child(i));
        if (window && window->ActiveSelf() && !window->IsDestroyPending()) return window;
    }
    return nullptr;
}

std::vector<Engine::Button*> MenuFocus::Buttons() const {
    std::vector<Engine::Button*> buttons;
    BaseUI* window = TopWindow();
    if (window && window->TakesMenuKeys()) Collect(window, buttons);
    return buttons;
}

// Asks only about the window, not its buttons: a top window that takes menu keys owns them even
// while it has nothing to press.
bool MenuFocus::OwnsKeys() const {
    const BaseUI* window = TopWindow();
    return window && window->TakesMenuKeys();
}

Engine::Button* MenuFocus::Focused() const {
    const auto buttons = Buttons();
    auto it = std::find_if(buttons.begin(), buttons.end(), [this](const Engine::Button* b) { return b->InstanceId() == _focusedId; });
    return it == buttons.end() ? nullptr : *it;
}

void MenuFocus::OnKey(Engine::Key key) {
    switch (key) {
    case Engine::Key::Up: return Step({0.0f, -1.0f});
    case Engine::Key::Down: return Step({0.0f, 1.0f});
    case Engine::Key::Left: return Step({-1.0f, 0.0f});
    case Engine::Key::Right: return Step({1.0f, 0.0f});
    case Engine::Key::Confirm:
        // With nothing focused, the first confirm only puts the focus on the window's first button
        // and a second one clicks it. The empty direction is not used on that path.
        if (Engine::Button* button = Focused()) button->SimulateClick();
        else Step({});
        return;
    default: return;
    }
}

// To the nearest button whose centre lies that way (within 45 degrees), a sideways offset counting double, so a
// column is walked before a jump across; with nothing focused, the first button of the window.
void MenuFocus::Step(Engine::Vector2 direction) {
    const auto buttons = Buttons();
    if (buttons.empty()) return;
    Engine::Button* from = Focused();
    if (!from) {
        _focusedId = buttons.front()->InstanceId();
        return;
    }
    const Engine::Vector2 origin = from->ScreenRect().Center();
    float best = std::numeric_limits<float>::max();
    for (Engine::Button* b : buttons) {
        if (b == from) continue;
        const Engine::Vector2 d = b->ScreenRect().Center() - origin;
        // For a unit direction, along is the distance the key's way and across the distance
        // sideways. Screen y grows downwards, which is why Down is +1.
        const float along = d.x * direction.x + d.y * direction.y;
        const float across = std::fabs(d.x * direction.y - d.y * direction.x);
        if (along <= 1.0f || across > along) continue; // only within 45 degrees of the key's way
        // For Down, a button at offset (0, 100) scores 100, while one at (30, 60) scores 60 + 2 *
        // 30 = 120 and loses although it is nearer. On a tie the earlier button stays, and when
        // none qualifies the focus does not move.
        if (const float score = along + 2.0f * across; score < best) {
            best = score;
            _focusedId = b->InstanceId();
        }
    }
}

void MenuFocus::Draw(Engine::IRenderer& renderer) {
    const Engine::Button* button = Focused();
    if (!button) return;
    const Engine::Rect r = button->ScreenRect();
    // Moving the corner by 7 and adding 14 to the size keeps the frame centred on the button. The
    // dark one is drawn first so that the gold one lies over it.
    renderer.DrawRect({r.x - 7.0f, r.y - 7.0f, r.w + 14.0f, r.h + 14.0f}, Engine::Color{20, 16, 28, 255}, 9.0f);
    renderer.DrawRect({r.x - 5.0f, r.y - 5.0f, r.w + 10.0f, r.h + 10.0f}, Engine::Color{255, 196, 64, 255}, 5.0f);
}

} // namespace Nuvio
