// The title screen's profile list: one row per profile while it is shown; choosing a row plays
// that profile, deleting one asks first.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "shell/ProfileUIElement.h"

namespace Korvane {

class TitleUI;

class ProfileUI {
public:
    Engine::Widget* root = nullptr; // the list's group in the title screen's layout
    Engine::Widget* contentsRoot = nullptr;
    std::vector<std::unique_ptr<ProfileUIElement>> _instances;
    std::string _selectedProfile;

    void Bind(TitleUI* title, Engine::Widget* group);
    // Shown: one row per profile in the list's order. Hidden: the rows are gone.
    void ShowList(bool show);
    bool IsShown() const { return root && root->ActiveSelf(); }

    void OnSelect(const std::string& name);
    void OnDelete(const std::string& name);
    void MarkSelected(const std::string& name);

private:
    void CreateRows();
    void DestroyRows();

    TitleUI* _title = nullptr;
};

} // namespace Korvane
