// Routes pointer and text input to widgets: the topmost widget that catches touches under the
// pointer takes it (or the nearest ancestor that handles pointers); a drag past a small distance
// moves to the scroll list under it; text goes to the focused input field.
#pragma once
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Input.h"

namespace Engine {

class Widget;
class ScrollList;

class UIEventSystem {
public:
    static UIEventSystem& Instance();
    // Listens to Input (again, after a loop reset); canvases call it when they are created.
    void Attach();

    // The widget that catches touches at `point`, topmost first; nullptr when none.
    Widget* RaycastAt(Vector2 point) const;
    void Focus(Widget* widget);
    Widget* Focused() const;
    // True while a text field is focused: the window build starts the platform's text input.
    bool WantsTextInput() const { return Focused() != nullptr; }

    // Screen distance a press may travel before it becomes a drag of a scroll list.
    static constexpr float dragThreshold = 12.0f;

private:
    struct Press {
        int pointerId;
        int widgetId;     // the handling widget
        int scrollId;     // the scroll list above it, or 0
        Vector2 start;
        bool dragging;
    };
    void OnPointer(const PointerEvent& e);
    void HandlePointer(const PointerEvent& e);
    void OnText(const std::string& text);
    void OnComposition(const std::string& text);
    void OnWheel(Vector2 position, float notches);
    Press* FindPress(int pointerId);

    SubscriptionId _pointerSub = 0, _textSub = 0, _compositionSub = 0, _scrollSub = 0;
    std::vector<Press> _presses;
    int _focusedId = 0;
    int _hoverId = 0;
    void UpdateHover(const PointerEvent& e);
};

} // namespace Engine
