// The title screen's create-profile group: a name field and the create button.
#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/ui/InputField.h"

namespace Korvane {

class TitleUI;

class CreateNewProfile {
public:
    static constexpr const char* PlaceholderKey = "Title/NamePlaceholder";

    ~CreateNewProfile();

    Engine::Widget* root = nullptr; // the group in the title screen's layout
    Engine::InputField* inputField = nullptr;
    // The text shown when a name is taken or cannot be used (its localization key).
    std::string invalidName = "System/InvalidName";

    void Bind(TitleUI* title, Engine::Widget* group);
    void OnClickCreate();
    // The close button shows only when there is a profile to go back to.
    void Open(bool show, bool closable);
    bool IsShown() const { return root && root->ActiveSelf(); }

private:
    void LocalizePlaceholder();

    TitleUI* _title = nullptr;
    Engine::Widget* _closeButton = nullptr;
    Engine::Subscription _localizeSub;
};

} // namespace Korvane
