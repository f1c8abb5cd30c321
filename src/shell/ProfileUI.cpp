#include "shell/ProfileUI.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "save/GameSave.h"
#include "shell/ProfileUIElement.h"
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
    if (!contentsRoot) return;
    for (const auto& row : Save::ProfileActions::Rows()) {
        auto* element = contentsRoot->AddChild<ProfileUIElement>();
        if (!element->Build()) {
            Engine::SceneObject::DestroyImmediate(element);
            return;
        }
        element->SetProfile(row);
        element->onSelect = [this](ProfileUIElement* e) { OnSelect(e); };
        element->onDelete = [this](ProfileUIElement* e) { OnDelete(e); };
        _instances.push_back(element);
    }
    MarkSelected(GameSave::UserProfile.lastPlayedProfile);
}

void ProfileUI::DestroyRows() {
    // A row's own button may be the one whose click got here: rows go at the end of the frame,
    // hidden until then.
    for (ProfileUIElement* row : _instances) {
        row->Show(false);
        row->Destroy();
    }
    _instances.clear();
}

void ProfileUI::MarkSelected(const std::string& name) {
    _selectedProfile = name;
    for (ProfileUIElement* row : _instances) row->SetSelected(row->ProfileName() == name);
}

void ProfileUI::OnSelect(ProfileUIElement* row) {
    if (!_title) return;
    const std::string name = row->ProfileName();
    // The list is rebuilt by the refresh, so the row must not be touched after this.
    if (_title->Actions().Choose(name)) MarkSelected(name);
    _title->Refresh();
}

void ProfileUI::OnDelete(ProfileUIElement* row) {
    if (!_title) return;
    const int rowId = row->InstanceId();
    _title->Actions().AskDelete(row->ProfileName(), [this, rowId](bool deleted) {
        if (!deleted) return;
        if (auto* gone = Engine::FindLiveObject(rowId)) static_cast<Engine::Widget*>(gone)->Show(false);
        if (_title) _title->Refresh();
    });
}

} // namespace Korvane
