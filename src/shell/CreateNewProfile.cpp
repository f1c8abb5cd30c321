/*
 * Turns a typed name into a profile and starts the game with it. Bind has to run first: it keeps
 * the title screen and looks up the widgets that the other methods use, and those methods check
 * for a missing one. A press on the create button goes through OnClickCreate to the title's
 * profile actions, and only a created profile hides the group and starts play.
 */
#include "shell/CreateNewProfile.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "shell/TitleUI.h"

namespace Korvane {

void CreateNewProfile::Bind(TitleUI* title, Engine::Widget* group) {
    _title = title;
    root = group;
    if (!root) return;
    inputField = root->FindByName<Engine::InputField>("inputField");
    if (!inputField) Engine::Log::Error("CreateNewProfile layout has no inputField");
    if (auto* create = root->FindByName<Engine::Button>("CreateButton"))
        create->onClick.Subscribe([this] { OnClickCreate(); });
    _closeButton = root->FindByName("CloseNewButton");
    if (auto* close = dynamic_cast<Engine::Button*>(_closeButton))
        close->onClick.Subscribe([this] {
            if (_title) _title->OnClickCloseNew();
        });
    // The placeholder follows the language the options choose.
    _localizeSub = Engine::Localization::OnLocalize().SubscribeScoped([this] { LocalizePlaceholder(); });
    LocalizePlaceholder();
}

void CreateNewProfile::Open(bool show, bool closable) {
    if (root) root->Show(show);
    if (_closeButton) _closeButton->Show(closable);
    // The name can be typed at once.
    if (show && inputField) inputField->Focus();
}

void CreateNewProfile::OnClickCreate() {
    if (!_title || !inputField || !_title->IsActivated()) return;
    const auto result = _title->Actions().Create(inputField->GetText(), invalidName);
    // With another result the group stays open and the typed text stays in the field, so the
    // player can change the name and press again.
    if (result != Save::ProfileActions::CreateResult::Created) return;
    inputField->SetText("");
    if (root) root->Show(false);
    _title->OnClickStart();
}

void CreateNewProfile::LocalizePlaceholder() {
    if (inputField) inputField->placeholder = Engine::Localization::Get(PlaceholderKey);
}

CreateNewProfile::~CreateNewProfile() = default;

} // namespace Korvane
