// The option window over the real screens: volumes in decibels, text size, language, and the
// cloud buttons with and without the game services' sign-in.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/audio/SoundManager.h"
#include "save/OptionSettings.h"
#include "engine/Motion.h"
#include "battle/KeyHelpUI.h"
#include "framework/ui/MenuFocus.h"
#include "framework/ui/UIManager.h"
#include "shell/OptionUI.h"
#include "shell/LanguageButton.h"
#include "shell/TitleUI.h"

using Korvane::OptionUI;
using Nuvio::SoundManager;

using OptionTest = ShellFixture;

// Works the option window on the running shell and follows each setting to three places: the
// control that shows it, the part of the engine that obeys it, and the stored preference. Most
// settings are stored at the click, but the volumes only when the window closes. A restart within
// a test shows that a stored value is read at start-up; where the running switch could outlast the
// restart, it is reset first, so that only storage can bring the value back. The cloud tests go
// through the sign-in and wait for the popup that ends a save or a load.
TEST_F(OptionTest, AFreshDeviceStartsAtFullVolumeNormalTextAndKorean) {
    Boot();
    Click("OptionButton");
    ASSERT_NE(Window<OptionUI>(), nullptr);
    for (const char* name : {"sfxSlider", "bgmSlider"}) {
        SCOPED_TRACE(name);
        auto* slider = Find<Engine::Slider>(name);
        ASSERT_NE(slider, nullptr);
        // The range is in decibels: 0 is full volume, and the floor of -40 counts as off.
        EXPECT_FLOAT_EQ(slider->minValue, -40.0f);
        EXPECT_FLOAT_EQ(slider->maxValue, 0.0f);
        EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    }
    EXPECT_EQ(TextOf("currentLanguage"), "한국어");
    // In a pair of tabs the selected one is the one that cannot be pressed.
    EXPECT_FALSE(Find<Engine::Button>("NormalButton")->IsInteractable()) << "the normal tab is selected";
    EXPECT_TRUE(Find<Engine::Button>("LargeButton")->IsInteractable());
    // The game services' windows open from here (their lists: ServiceListTest).
    EXPECT_TRUE(Visible("AchievementsButton"));
    EXPECT_TRUE(Visible("LeaderboardsButton"));
}

TEST_F(OptionTest, MutedMusicIsStoredOnCloseAndTheNextTitleStartsMuted) {
    Boot();
    Click("OptionButton");
    auto* music = Find<Engine::Slider>("bgmSlider");
    ASSERT_NE(music, nullptr);
    // Exactly the slider's minimum, the one value that switches the music off instead of making it
    // quiet.
    music->SetValue(-40.0f);
    EXPECT_FALSE(SoundManager::Instance->Handler()->audioSource_BGM->IsEnabled()) << "muted at once";
    EXPECT_EQ(TextOf("bgmValue"), L("Option/Off"));
    EXPECT_FALSE(Engine::Preferences::HasKey(Korvane::Save::OptionSettings::Prefs_bgmVol)) << "stored only on close";
    // Only 0.1 above the floor, which shows that the cut lies at -40 itself and not at some low
    // volume near it.
    Find<Engine::Slider>("sfxSlider")->SetValue(-39.9f);
    EXPECT_TRUE(SoundManager::Instance->Handler()->SfxOn()) << "just above the floor stays on";

    Back();
    EXPECT_EQ(Window<OptionUI>(), nullptr) << "the back key closes the window";
    // The fallback of 1 lies outside the slider's range of -40 to 0, so a missing entry cannot
    // pass for a stored one.
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(Korvane::Save::OptionSettings::Prefs_bgmVol, 1.0f), -40.0f);

    Restart();
    EXPECT_FLOAT_EQ(SoundManager::Instance->GetBgmVolume(), -40.0f);
    EXPECT_FALSE(SoundManager::Instance->Handler()->audioSource_BGM->IsEnabled());
}

TEST_F(OptionTest, LargeTextIsStoredAtOnceAndReadAtStartUp) {
    Boot();
    Click("OptionButton");
    Click("LargeButton");
    EXPECT_TRUE(Engine::Localization::IsLargeText());
    EXPECT_TRUE(Korvane::Save::OptionSettings::LoadFontLarge());
    EXPECT_FALSE(Find<Engine::Button>("LargeButton")->IsInteractable());
    auto* title = Find<Engine::Text>("OptionTitle");
    ASSERT_NE(title, nullptr);
    // fontSize keeps the designed size and the scale is applied on top of it, so switching back to
    // normal text loses nothing.
    EXPECT_FLOAT_EQ(title->EffectiveFontSize(), title->fontSize * Engine::Localization::largeTextScale);

    // The switch lives in the process and would survive the restart. Turned off here, without
    // touching the stored choice, it can only come back on from storage.
    Engine::Localization::SetLargeText(false);
    Restart();
    EXPECT_TRUE(Engine::Localization::IsLargeText()) << "the game manager reads FontLarge before the title";
    Click("OptionButton");
    EXPECT_FALSE(Find<Engine::Button>("LargeButton")->IsInteractable()) << "the tab matches the switch";
    Click("NormalButton");
    EXPECT_FALSE(Engine::Localization::IsLargeText());
    EXPECT_FALSE(Korvane::Save::OptionSettings::LoadFontLarge());
}

TEST_F(OptionTest, FocusPauseStartsOnAndItsButtonTurnsItOffAcrossARestart) {
    Boot();
    Click("OptionButton");
    EXPECT_EQ(TextOf("focusPauseLabel"), L("Option/FocusPauseOn"));
    Click("FocusPauseButton");
    EXPECT_EQ(TextOf("focusPauseLabel"), L("Option/FocusPauseOff"));
    EXPECT_FALSE(Korvane::Save::OptionSettings::LoadFocusPause()) << "stored at once";
    Restart();
    Click("OptionButton");
    EXPECT_EQ(TextOf("focusPauseLabel"), L("Option/FocusPauseOff"));
    // The same button turns it on again, so it is a toggle and not a pair of tabs like the text
    // size.
    Click("FocusPauseButton");
    EXPECT_TRUE(Korvane::Save::OptionSettings::LoadFocusPause());
}

// Reduced motion and fast screens: off on a fresh device, on a device from before the options
// and when the stored entry is damaged; each button stores and applies its switch at once.
TEST_F(OptionTest, MotionSwitchesStartOffSurviveARestartAndADamagedEntryReadsAsOff) {
    using Korvane::Save::OptionSettings;
    // One row of the table: the text found in the preferences and the state it must give after
    // start-up.
    struct Stored {
        const char* text; // nullptr: never stored
        bool on;
    };
    // Only the exact text "1" means on. "1x" is not read as its leading 1, and "2" does not count
    // as on for being other than zero.
    for (const Stored stored : {Stored{nullptr, false}, Stored{"1", true}, Stored{"0", false}, Stored{"", false},
                                Stored{"yes", false}, Stored{"1x", false}, Stored{"2", false}}) {
        SCOPED_TRACE(stored.text ? stored.text : "(none)");
        // Both switches get the same text, so one table covers the two entries.
        for (const char* key : {OptionSettings::ReducedMotionKey, OptionSettings::FastScreensKey}) {
            if (stored.text) Engine::Preferences::SetString(key, stored.text);
            else Engine::Preferences::DeleteKey(key);
        }
        // The entries are read at start-up only, so each row needs a new run.
        Restart();
        EXPECT_EQ(Engine::Motion::ReducedMotion(), stored.on);
        EXPECT_EQ(Engine::Motion::FastScreens(), stored.on);
    }
    // The last row left "2" under both keys. They are removed so that the button part starts like
    // a fresh device.
    for (const char* key : {OptionSettings::ReducedMotionKey, OptionSettings::FastScreensKey})
        Engine::Preferences::DeleteKey(key);
    Restart();
    Click("OptionButton");
    EXPECT_EQ(TextOf("reducedMotionLabel"), L("Option/ReducedMotionOff"));
    EXPECT_EQ(TextOf("fastScreensLabel"), L("Option/FastScreensOff"));
    Click("ReducedMotionButton");
    EXPECT_TRUE(Engine::Motion::ReducedMotion()) << "applied at once";
    EXPECT_FALSE(Engine::Motion::FastScreens()) << "each button its own switch";
    EXPECT_EQ(TextOf("reducedMotionLabel"), L("Option/ReducedMotionOn"));
    Click("FastScreensButton");
    EXPECT_TRUE(Engine::Motion::FastScreens());
    // Clears the running switches but not the stored ones, so what is on after the restart was
    // read from the preferences.
    Engine::Motion::Reset();
    Restart();
    EXPECT_TRUE(Engine::Motion::ReducedMotion()) << "stored, and read at start-up";
    EXPECT_TRUE(Engine::Motion::FastScreens());
    Click("OptionButton");
    EXPECT_EQ(TextOf("fastScreensLabel"), L("Option/FastScreensOn"));
    Click("ReducedMotionButton");
    EXPECT_FALSE(Korvane::Save::OptionSettings::LoadReducedMotion());
}

TEST_F(OptionTest, TheKeyListOpensFromTheOptionsAndTheBackKeyClosesIt) {
    Boot();
    Click("OptionButton");
    Click("HelpButton");
    ASSERT_NE(Window<Korvane::KeyHelpUI>(), nullptr);
    EXPECT_EQ(TextOf("Key_Power"), L("Help/Key_Power"));
    Back();
    EXPECT_EQ(Window<Korvane::KeyHelpUI>(), nullptr);
    EXPECT_NE(Window<OptionUI>(), nullptr) << "one back closes the list only";
}

// Without a pointer: the first key focuses a button of the window on top, a direction moves to
// the nearest one that way, confirm presses it.
TEST_F(OptionTest, TheKeyboardWalksTheOptionButtonsAndConfirmPressesTheFocusedOne) {
    Boot();
    Click("OptionButton");
    // Runs one frame per key, so that each press is handled before the next one is pushed.
    auto press = [this](Engine::Key key) {
        Engine::Input::Instance().PushKey(key);
        Frames(1);
    };
    Nuvio::MenuFocus* focus = Nuvio::UIManager::Instance->menuFocus;
    ASSERT_NE(focus, nullptr);
    // Opening a window gives no button the focus; that waits for the first key.
    EXPECT_EQ(focus->Focused(), nullptr);
    press(Engine::Key::Down);
    ASSERT_NE(focus->Focused(), nullptr);
    // More presses than there are rows. Once at the bottom, a further Down leaves the focus where
    // it is, so the exact number does not matter.
    for (int i = 0; i < 12; ++i) press(Engine::Key::Down);
    press(Engine::Key::Left);
    ASSERT_NE(focus->Focused(), nullptr);
    EXPECT_EQ(focus->Focused()->Name(), "FocusPauseButton") << "the bottom row, left of the key list";
    // The first Right goes from FocusPauseButton to HelpButton; the second finds no button that
    // way and must keep the focus, not drop or wrap it.
    press(Engine::Key::Right);
    press(Engine::Key::Right);
    EXPECT_EQ(focus->Focused()->Name(), "HelpButton") << "nothing further right in its row";
    press(Engine::Key::Confirm);
    ASSERT_NE(Window<Korvane::KeyHelpUI>(), nullptr);
    // The button that opened the list lies in the window below, so it must not keep the focus and
    // take the next confirm.
    EXPECT_EQ(focus->Focused(), nullptr) << "the focus belongs to the window on top";
}

TEST_F(OptionTest, ChoosingALanguageRelocalisesTheScreensAndTheCurrentOneCannotBePressed) {
    Boot();
    Click("OptionButton");
    EXPECT_FALSE(Visible("objectLanguageSelect"));
    Click("LanguageSelectButton");
    ASSERT_TRUE(Visible("objectLanguageSelect"));
    auto* window = Window<OptionUI>();
    // The list is built from the localization's languages, one button for each.
    ASSERT_EQ(window->_languageButtonInstance.size(), Engine::Localization::Languages().size());
    Korvane::LanguageButton* english = nullptr;
    for (const auto& button : window->_languageButtonInstance) {
        // Korean is the current language here, so its button is the only one that is off.
        EXPECT_EQ(button->_button->IsInteractable(), button->textName != "Korean") << button->textName;
        if (button->textName == "English") english = button.get();
    }
    ASSERT_NE(english, nullptr);
    english->_button->SimulateClick();
    // Gives the list time to close and the texts time to change before they are read.
    Frames(2);
    EXPECT_EQ(Engine::Localization::CurrentLanguage(), "English");
    EXPECT_FALSE(Visible("objectLanguageSelect")) << "the list closes";
    EXPECT_EQ(TextOf("currentLanguage"), "English");
    EXPECT_EQ(TextOf("OptionTitle"), "Options");
    Click("CloseButton");
    // The title was on screen before the language changed, so its texts have to be replaced in
    // place.
    EXPECT_EQ(TextOf("CreateTitle"), "Create a Profile") << "the title screen under it follows";
    EXPECT_EQ(Find<Engine::InputField>("inputField")->placeholder, "Enter a name");

    // A new run reads the tables afresh: the stored choice still wins.
    ShutDown();
    // Has to stand between ShutDown and Boot: it forgets the tables and the language held in
    // memory, so English can only come from the stored choice.
    Engine::Localization::Clear();
    Boot();
    EXPECT_EQ(Engine::Localization::CurrentLanguage(), "English");
    EXPECT_EQ(TextOf("CreateTitle"), "Create a Profile");
}

TEST_F(OptionTest, CloudButtonsNeedTheSignInThenSaveAndLoadThroughTheFolder) {
    // Set before Boot, so that a sign-in tried at any time from start-up on fails.
    Engine::GameServices::Instance().signInSucceeds = false;
    Boot();
    CreateProfile("Aria");
    Click("OptionButton");
    Click("CloudSaveButton");
    EXPECT_EQ(PopupText(), L("System/CloudInitFail"));
    // The logged line says in Korean that the cloud save could not run because there is no sign-in
    // to GameService.
    EXPECT_TRUE(log.Contains("GameService에 로그인 안되어 있어서 클라우드 저장 못함."));
    Click("OKButton");
    EXPECT_FALSE(Visible("objectCloud"));

    // Sets the signed-in state directly, so it holds although signInSucceeds is still false.
    Engine::GameServices::Instance().SetSignedIn(true);
    Click("CloudSaveButton");
    // The save runs over several frames. The loop stops at the first popup and gives up after 120
    // frames, so a save that never ends fails the next check instead of hanging the test.
    for (int i = 0; i < 120 && !Popup(); ++i) Frames(1);
    EXPECT_EQ(PopupText(), L("System/Android/CloudSaveDone"));
    EXPECT_FALSE(Visible("objectCloud")) << "the component hides when it is done";
    Click("OKButton");

    // A second device: nothing of its own, the cloud's profile comes in as a merge.
    ShutDown();
    // Changed while the program is down, so that the next Boot finds no preferences of the first
    // device. The cloud folder is left as it is, and that is where the profile comes from.
    Engine::Preferences::SetBackend(nullptr);
    Boot();
    // The service's state is set again for the second run, since loading needs the sign-in as much
    // as saving does.
    Engine::GameServices::Instance().SetSignedIn(true);
    Click("OptionButton");
    Click("CloudLoadButton");
    for (int i = 0; i < 120 && !Popup(); ++i) Frames(1);
    EXPECT_EQ(PopupText(), L("System/Android/CloudLoadMerged"));
    EXPECT_NE(Korvane::GameSave::UserProfile.profiles.Find("Aria"), nullptr);
    Click("OKButton");
    Click("CloseButton");
    // The title lies under the option window and gets a moment to take in the merged profile.
    Frames(2);
    EXPECT_TRUE(Visible("objectGameStart")) << "the title shows what the cloud brought";
    EXPECT_EQ(TextOf("textLastPlayName"), "Aria");
}

TEST_F(OptionTest, TheCloudFolderIsChosenAsAFullPathAndTheNextSaveGoesThere) {
    Boot();
    CreateProfile("Aria");
    Click("OptionButton");
    auto* field = Find<Engine::InputField>("cloudFolderField");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetText(), cloud->Folder().string());

    // A copy of the path, so the comparison after the refused entry is with the old folder and not
    // with itself.
    const std::filesystem::path before = cloud->Folder();
    // Raising the event stands for typing a text and leaving the field. This path is relative, and
    // only a full one is accepted.
    field->onEndEdit.Raise("Sync/korvane");
    Frames(2);
    EXPECT_EQ(PopupText(), L("System/CloudFolderInvalid"));
    Click("OKButton");
    EXPECT_EQ(cloud->Folder(), before);
    EXPECT_EQ(field->GetText(), before.string()) << "the field shows the folder in use again";

    const std::filesystem::path chosen = before.parent_path() / "shared folder";
    // Spaces around the entry are cut off, but the one inside the name stays: "  /a/shared folder
    // " is taken as "/a/shared folder".
    field->onEndEdit.Raise("  " + chosen.string() + " ");
    Frames(2);
    EXPECT_EQ(PopupText(), L("System/CloudFolderChanged"));
    Click("OKButton");
    EXPECT_EQ(cloud->Folder(), chosen);
    // The argument is the fallback. It differs from the chosen path, so equality proves that the
    // choice was stored.
    EXPECT_EQ(Korvane::Save::OptionSettings::LoadCloudFolder("/unused"), chosen);

    Engine::GameServices::Instance().SetSignedIn(true);
    Click("CloudSaveButton");
    for (int i = 0; i < 120 && !Popup(); ++i) Frames(1);
    EXPECT_EQ(PopupText(), L("System/Android/CloudSaveDone"));
    // is_empty throws for a path that does not exist. The test does not create the folder, so this
    // line also needs the program to have made it.
    EXPECT_FALSE(std::filesystem::is_empty(chosen)) << "the copies are in the chosen folder";
}
