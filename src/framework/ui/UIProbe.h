// Finds, reads and presses widgets of the open windows by name, topmost window first: what an
// end-to-end test (or a headless tool) does in place of a finger.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Widget.h"

namespace Nuvio {

class UIProbe {
public:
    // The widget of that name in the topmost open window that has one; nullptr when none does.
    static Engine::Widget* Find(std::string_view widgetName);
    // The same inside the open window of that class name.
    static Engine::Widget* Find(std::string_view windowName, std::string_view widgetName);
    // The text shown by a text widget (or by the first text under a button); nullopt when none.
    static std::optional<std::string> TextOf(std::string_view widgetName);
    // Presses a visible widget as a tap at its centre would; false, with an error naming it, when
    // it is missing, hidden or not interactable.
    static bool Click(std::string_view widgetName);
    // The widget when a finger could press it now (visible, and interactable if a button), else null.
    static Engine::Widget* Pressable(Engine::Widget* widget);
    // Presses the widget as a tap would when it is pressable (logged at information level, for the
    // self-playing runs); false, quietly, when it is not.
    static bool Press(Engine::Widget* widget);
    // The class name of the topmost open window; "" when none is open.
    static std::string TopWindowName();
};

} // namespace Nuvio
