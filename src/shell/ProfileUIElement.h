// One row of the profile list, a copy of the title screen's row template: name, last play date,
// progress, and its select and delete buttons.
#pragma once
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "save/ProfileActions.h"

namespace Korvane {

class ProfileUIElement {
public:
    static constexpr const char* TemplateName = "ProfileUIElement";

    Engine::Widget* root = nullptr;
    Engine::Text* textName = nullptr;
    Engine::Text* textDate = nullptr;
    Engine::Text* textProgress = nullptr;
    Engine::Button* Button = nullptr;
    Engine::Button* deleteButton = nullptr;

    // Finds the row's widgets; false when the template lacks one.
    bool Bind(Engine::Widget* row);
    // Fills the row; the buttons run `select` and `remove` (copies: the row may go while they run).
    void SetProfile(const Save::ProfileActions::ProfileRow& row, std::function<void()> select,
                    std::function<void()> remove);
    const std::string& ProfileName() const { return _name; }
    // The chosen profile's row cannot be chosen again.
    void SetSelected(bool selected);

    // The row's progress text: "System/Progress" with the day and the spot's name, or after the
    // ending "System/ClearSpotName" for the spot.
    static std::string ProgressText(unsigned playDate, int spotId);

private:
    std::string _name;
};

} // namespace Korvane
