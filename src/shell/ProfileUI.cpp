#include "shell/ProfileUI.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "save/GameSave.h"
#include "shell/TitleUI.h"

namespace Korvane {

void ProfileUI::Bind(TitleUI* title, Engine::Widget* group) {
    _title = title;
    root = group;
    if (!root) return;
    contentsRoot = root->FindByName("contentsRoot");
    if (!contentsRoot) Engine::Log::Error("ProfileUI layout has no contentsRoot");
    if (auto* close = root->FindByName<Engine::Button>("CloseProfileButton"))
        close->onClick.Subscribe([this] { ShowList(false); });
}

void ProfileUI::ShowList(bool show) {
    DestroyRows();
    if (root) root->Show(show);
    if (show) CreateRows();
}

void ProfileUI::CreateRows() {
    if (!contentsRoot || !_title) return;
    // Each record is read on its own, so a damaged one shows as such and can be deleted.
    GameSave::UserProfile.Validate();
    for (const auto& row : Save::ProfileActions::Rows()) {
        auto element = std::make_unique<ProfileUIElement>();
        if (!element->Bind(_title->InstantiateTemplate(ProfileUIElement::TemplateName, contentsRoot))) {
            Engine::Log::Error("TitleUI's profile row template lacks its texts or buttons");
            if (element->root) element->root->Destroy();
            return;
        }
        const std::string name = row.name;
        element->SetProfile(row, [this, name] { OnSelect(name); }, [this, name] { OnDelete(name); });
        _instances.push_back(std::move(element));
    }
    MarkSelected(GameSave::UserProfile.lastPlayedProfile);
}

void ProfileUI::DestroyRows() {
    // A row's own button may be the one whose click got here: rows go at the end of the frame,
    // hidden until then.
    for (const auto& row : _instances) {
        row->root->Show(false);
        row->root->Destroy();
    }
    _instances.clear();
}

void ProfileUI::MarkSelected(const std::string& name) {
    _selectedProfile = name;
    for (const auto& row : _instances) row->SetSelected(row->ProfileName() == name);
}

void ProfileUI::OnSelect(const std::string& name) {
    if (!_title) return;
    if (_title->Actions().Choose(name)) MarkSelected(name);
    _title->Refresh();
}

void ProfileUI::OnDelete(const std::string& name) {
    if (!_title) return;
    Engine::Widget* row = nullptr;
    for (const auto& element : _instances)
        if (element->ProfileName() == name) row = element->root;
    const int rowId = row ? row->InstanceId() : 0;
    const int titleId = _title->InstanceId();
    // The answer comes later: the title (and this list with it) may be gone by then.
    _title->Actions().AskDelete(name, [rowId, titleId](bool deleted) {
        auto* title = dynamic_cast<TitleUI*>(Engine::FindLiveObject(titleId));
        if (!deleted || !title) return;
        if (auto* gone = rowId ? dynamic_cast<Engine::Widget*>(Engine::FindLiveObject(rowId)) : nullptr)
            gone->Show(false);
        title->Refresh();
    });
}

} // namespace Korvane
