// Menus without a pointer: the direction keys move a focus between the buttons of the window on
// top (to the nearest one that way), the confirm key presses the focused one as a tap would, and
// a gold frame shows which it is. A window that plays with those keys itself (the board's HUD)
// opts out with BaseUI::TakesMenuKeys. Escape stays the back key.
#pragma once
#include <vector>

#include "engine/Event.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace Engine {
class Button;
}

namespace Nuvio {

class BaseUI;
class UIManager;

class MenuFocus : public Engine::SceneObject, public Engine::Drawable {
public:
    explicit MenuFocus(UIManager* manager);

    void OnKey(Engine::Key key);
    void Draw(Engine::IRenderer& renderer) override;
    // The focused button, when it is still on the window on top and can be pressed.
    Engine::Button* Focused() const;
    // The window on top walks its buttons with the keys (a tutorial or popup over the board):
    // the board's cursor leaves them alone then.
    bool OwnsKeys() const;

private:
    BaseUI* TopWindow() const;
    std::vector<Engine::Button*> Buttons() const;
    void Step(Engine::Vector2 direction);

    UIManager* _manager;
    Engine::Subscription _subscription;
    int _focusedId = 0;
};

} // namespace Nuvio
