// The title screen: the last profile with the start button, the create-profile group, the
// profile list, the options button and the version label.
#pragma once
#include <string_view>
#include <memory>

#include "engine/ui/Text.h"
#include "framework/audio/AudioHandler.h"
#include "framework/ui/BaseUI.h"
#include "save/ProfileActions.h"
#include "shell/CreateNewProfile.h"
#include "shell/ProfileUI.h"
#include "shell/ShellPopups.h"

namespace Korvane {

class TitleUI : public Nuvio::BaseUI {
public:
    TitleUI() : Nuvio::BaseUI("TitleUI"), _actions(_popups) {}
    // What this window and its parts (the profile list with its row template, the create group)
    // look up in the layout.
    static constexpr std::string_view LayoutWidgets[] = {
        "objectGameStart", "textLastPlayName", "textVersiont", "objectProfileUI", "objectCreateNewProfileUI",
        "StartButton", "CreateNewButton", "ChangeProfileButton", "OptionButton", "contentsRoot", "CloseProfileButton",
        "inputField", "CreateButton", "CloseNewButton", "ProfileUIElement", "textName", "textDate", "textProgress",
        "SelectButton", "DeleteButton"};

    Engine::Widget* objectGameStart = nullptr;
    Engine::Text* textLastPlayName = nullptr;
    ProfileUI objectProfileUI;
    CreateNewProfile objectCreateNewProfileUI;
    Nuvio::AudioClipPtr titleBGM;
    Engine::Text* textVersiont = nullptr;

    void OnLayoutLoaded() override;
    void OnOpenStart() override;
    bool OnBackButton() override;

    void Refresh();
    void OnClickStart();
    void OnClickCreateNew();
    void OnClickCloseNew();
    void OnClickChangeProfile();
    void OnClickOption();

    Save::ProfileActions& Actions() { return _actions; }
    // Whether the intro tutorial counts as seen: until the tutorials are built, every profile goes
    // straight on to the village.
    static bool IntroDone();

private:
    Engine::Routine RefreshWhenProfilesLoaded();
    void Hook(const char* buttonName, void (TitleUI::*action)());
    void ShowStartGroup(bool show);

    ShellPopups _popups;
    Save::ProfileActions _actions;
};

} // namespace Korvane
