// One row of the profile list: name, last play date, progress, and its select and delete buttons.
#pragma once
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "save/ProfileActions.h"

namespace Korvane {

class ProfileUIElement : public Engine::Widget {
public:
    static constexpr const char* LayoutAsset = "UI/BaseUI/ProfileUIElement";

    ProfileUIElement() : Engine::Widget("ProfileUIElement") {}

    Engine::Text* textName = nullptr;
    Engine::Text* textDate = nullptr;
    Engine::Text* textProgress = nullptr;
    Engine::Button* Button = nullptr;
    Engine::Button* deleteButton = nullptr;

    std::function<void(ProfileUIElement*)> onSelect;
    std::function<void(ProfileUIElement*)> onDelete;

    // Builds the row's widgets from its layout; false when the layout could not be read.
    bool Build();
    void SetProfile(const Save::ProfileActions::ProfileRow& row);
    const std::string& ProfileName() const { return _name; }
    // The chosen profile's row cannot be chosen again.
    void SetSelected(bool selected);

    void OnSelect();
    void OnDelete();

    // The row's progress text: "System/Progress" with the day and the spot's name, or after the
    // ending "System/ClearSpotName" for the spot.
    static std::string ProgressText(unsigned playDate, int spotId);

private:
    std::string _name;
};

} // namespace Korvane
