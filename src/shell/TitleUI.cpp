/*
 * Drives the title screen from layout loading to the handover to the village. OnLayoutLoaded finds
 * the widgets and hooks the buttons; OnOpenStart hides the groups and waits for the profiles,
 * after which Refresh decides what to show. Refresh is the one place that matches the screen to
 * the current profile, and it runs again after the options close. Profile changes go through
 * _actions, while the state itself is read from GameSave.
 */
#include "shell/TitleUI.h"

#include "data/SoundNames.h"
#include "engine/Log.h"
#include "engine/services/CrashReporter.h"
#include "engine/ui/Button.h"
#include "engine/AudioClipLibrary.h"
#include "framework/audio/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "save/GameSave.h"
#include "save/TutorialProgress.h"
#include "shell/GameManager.h"
#include "shell/GameVersion.h"
#include "shell/OptionUI.h"
#include "shell/BattleResumeQuestion.h"
#include "shell/VillageUI.h"
#include "shell/tutorial/TutorialUI.h"

namespace Korvane {

using Nuvio::SoundManager;
using Nuvio::UIManager;

// Finds the button by name and calls the given method on each click. A missing button is logged,
// and the rest of the screen still works.
void TitleUI::Hook(const char* buttonName, void (TitleUI::*action)()) {
    if (auto* button = FindByName<Engine::Button>(buttonName))
        button->onClick.Subscribe([this, action] { (this->*action)(); });
    else
        Engine::Log::Error(std::string("TitleUI layout has no button named ") + buttonName);
}

void TitleUI::OnLayoutLoaded() {
    objectGameStart = FindByName("objectGameStart");
    textLastPlayName = FindByName<Engine::Text>("textLastPlayName");
    textVersiont = FindByName<Engine::Text>("textVersiont");
    titleBGM = Engine::AudioClipLibrary::Instance().Find(SoundNames::TitleBGM);
    objectProfileUI.Bind(this, FindByName("objectProfileUI"));
    objectCreateNewProfileUI.Bind(this, FindByName("objectCreateNewProfileUI"));
    // A missing group is logged but does not stop the loading, which is why later code checks the
    // start group and the two labels before using them.
    if (!objectGameStart || !textLastPlayName || !objectProfileUI.root || !objectCreateNewProfileUI.root || !textVersiont)
        Engine::Log::Error("TitleUI layout lacks one of its groups");
    Hook("StartButton", &TitleUI::OnClickStart);
    Hook("CreateNewButton", &TitleUI::OnClickCreateNew);
    Hook("ChangeProfileButton", &TitleUI::OnClickChangeProfile);
    Hook("OptionButton", &TitleUI::OnClickOption);
}

void TitleUI::OnOpenStart() {
    Nuvio::BaseUI::OnOpenStart();
    // Everything is hidden at first, because which group belongs on screen is not known until the
    // profiles are loaded.
    ShowStartGroup(false);
    objectProfileUI.ShowList(false);
    objectCreateNewProfileUI.Open(false, false);
    if (textVersiont) textVersiont->SetText(std::string("v ") + GameVersion);
    if (SoundManager::Instance) SoundManager::Instance->InitSoundValues();
    StartRoutine(RefreshWhenProfilesLoaded());
}

Engine::Routine TitleUI::RefreshWhenProfilesLoaded() {
    // Also covers a game manager that does not exist yet. Refresh comes before the notices, so
    // they appear over a finished title.
    co_await Engine::Until([] { return GameManager::Instance && GameManager::Instance->ProfilesLoaded(); });
    Refresh();
    _actions.ShowSaveNotices();
}

void TitleUI::ShowStartGroup(bool show) {
    if (objectGameStart) objectGameStart->Show(show);
}

bool TitleUI::IntroDone() {
    return GameSave::CurrentPlayData && GameSave::CurrentPlayData->tutorial.IsCompleted(Tutorial::TutorialType::Intro);
}

void TitleUI::Refresh() {
    // Profiles with none chosen (a cloud load onto a new device, a last profile that is gone)
    // would leave only the create group, with no way to reach them: the first one is chosen.
    if (!GameSave::HasCurrentProfile() && GameSave::UserProfile.profiles.Count() > 0)
        _actions.Choose(GameSave::UserProfile.profiles.begin()->first);
    // Tells whether a profile is chosen. The start group and the create group take turns on this:
    // one is shown exactly when the other is hidden.
    const bool chosen = _actions.Refresh();
    ShowStartGroup(chosen);
    objectCreateNewProfileUI.Open(!chosen, chosen);
    if (chosen) {
        if (textLastPlayName) textLastPlayName->SetText(GameSave::UserProfile.lastPlayedProfile);
        if (SoundManager::Instance) {
            // The title music waits until the profile has seen the intro; before that any music is
            // stopped. With no profile chosen, this block is skipped and the music stays as it
            // was.
            if (GameSave::CurrentPlayData && IntroDone()) SoundManager::Instance->PlayBGM(titleBGM, false, true, -1.0f);
            else SoundManager::Instance->StopBGM();
        }
    }
    objectProfileUI.ShowList(false);
}

void TitleUI::OnClickStart() {
    if (!IsActivated()) return; // a second tap while the title closes
    const ProfileInfo* profile = GameSave::CurrentUserProfile();
    if (GameSave::CurrentPlayData && profile) {
        // The crash reporter gets the profile before Start runs, so a crash during the start is
        // already filed under it.
        auto& crash = Engine::CrashReporter::Instance();
        crash.SetUserId(GameSave::UserProfile.lastPlayedProfile);
        crash.SetCustomKey("create_date", std::to_string(profile->createdDate));
    }
    // When the start is refused, the title stays open and nothing else is shown.
    if (!_actions.Start()) return;
    if (IntroDone()) {
        if (UIManager::Instance) UIManager::Instance->ShowUI<VillageUI>();
        BattleResumeQuestion::Ask(); // an expedition can only have begun after the story
    } else {
        // A new profile hears the story first; the village opens as the story starts closing.
        Tutorial::TutorialUI::Show(Tutorial::TutorialType::Intro, true, [] {
            if (UIManager::Instance) UIManager::Instance->ShowUI<VillageUI>();
        });
    }
    // Reached on both paths, after the next window has been asked for. From then on the
    // IsActivated check at the top turns further taps away.
    Close();
}

void TitleUI::OnClickCreateNew() {
    ShowStartGroup(false);
    objectCreateNewProfileUI.Open(true, GameSave::HasCurrentProfile());
}

void TitleUI::OnClickCloseNew() {
    // Without a profile the create group has to stay, since closing it would leave the screen with
    // nothing to start.
    if (!GameSave::HasCurrentProfile()) return;
    ShowStartGroup(true);
    objectCreateNewProfileUI.Open(false, false);
}

void TitleUI::OnClickChangeProfile() {
    objectProfileUI.ShowList(true);
}

void TitleUI::OnClickOption() {
    // A cloud load in the options may have brought profiles: the title shows them afterwards.
    const int self = InstanceId();
    if (UIManager::Instance)
        UIManager::Instance->ShowUI<OptionUI>({}, {}, {}, [self](Nuvio::BaseUI*) {
            if (auto* title = dynamic_cast<TitleUI*>(Engine::FindLiveObject(self)); title && title->IsActivated())
                title->Refresh();
        });
}

// Undoes one layer per press: the profile list first, then the create group if there is a profile
// to return to. Otherwise it returns false, as the title has nothing of its own left to close.
bool TitleUI::OnBackButton() {
    if (objectProfileUI.IsShown()) {
        objectProfileUI.ShowList(false);
        return true;
    }
    if (objectCreateNewProfileUI.IsShown() && GameSave::HasCurrentProfile()) {
        OnClickCloseNew();
        return true;
    }
    return false;
}

} // namespace Korvane
