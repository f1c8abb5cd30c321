// The title screen's profile list: one row per profile while it is shown; choosing a row plays
// that profile, deleting one asks first.
#pragma once
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace Korvane {

class TitleUI;
class ProfileUIElement;

class ProfileUI {
public:
    Engine::Widget* root = nullptr; // the list's group in the title screen's layout
    Engine::Widget* contentsRoot = nullptr;
    std::vector<ProfileUIElement*> _instances;
    std::string _selectedProfile;

    void Bind(TitleUI* title, Engine::Widget* group);
    // Shown: one row per profile in the list's order. Hidden: the rows are gone.
    void ShowList(bool show);
    bool IsShown() const { return root && root->ActiveSelf(); }

    void OnSelect(ProfileUIElement* row);
    void OnDelete(ProfileUIElement* row);
    void MarkSelected(const std::string& name);

private:
    void CreateRows();
    void DestroyRows();

    TitleUI* _title = nullptr;
};

} // namespace Korvane
