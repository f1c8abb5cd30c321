// The title screen end to end: first run, creating, choosing and deleting profiles, the back key
// and the exit question, and awkward profile names through a restart.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/TextFormat.h"
#include "engine/ui/Button.h"
#include "shell/ProfileUI.h"
#include "shell/ProfileUIElement.h"
#include "shell/TitleUI.h"
#include "shell/VillageUI.h"

using Korvane::GameSave;
using Korvane::TitleUI;
using Korvane::VillageUI;

using TitleTest = ShellFixture;

TEST_F(TitleTest, FirstRunShowsOnlyTheCreateGroupAndBackAsksToQuit) {
    Boot();
    ASSERT_NE(Window<TitleUI>(), nullptr);
    EXPECT_TRUE(Visible("objectCreateNewProfileUI"));
    EXPECT_FALSE(Visible("objectGameStart"));
    EXPECT_FALSE(Visible("objectProfileUI"));
    EXPECT_FALSE(Visible("CloseNewButton")) << "nothing to go back to without a profile";
    EXPECT_TRUE(Find<Engine::InputField>("inputField")->IsFocused()) << "the name can be typed at once";
    // The text goes to the input system and not to the field, so it arrives only if the field
    // really has the focus, and only after a frame has handled it.
    Engine::Input::Instance().PushTextInput("용사");
    Frames(1);
    EXPECT_EQ(Find<Engine::InputField>("inputField")->GetText(), "용사");
    EXPECT_EQ(TextOf("textVersiont"), "v 0.6.0");
    EXPECT_TRUE(log.Contains("Korvane 시작"));
    EXPECT_TRUE(log.Contains("GameService 로그인 성공."));

    // Both answers are tried in turn: No must close the question without asking to quit, so the
    // second back has to bring it up again before Yes can be pressed.
    Back();
    EXPECT_EQ(PopupText(), L("System/GameExit"));
    Click("NoButton");
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(QuitAsked());
    Back();
    Click("YesButton");
    EXPECT_TRUE(QuitAsked());
    EXPECT_TRUE(log.Contains("게임 종료"));
}

TEST_F(TitleTest, CreatingAProfileStartsItAndTheVillageOpens) {
    Boot();
    // The spaces around the name are part of the test; the stored, shown and reported name must be
    // "Aria".
    CreateProfile("  Aria  ");
    EXPECT_EQ(Window<TitleUI>(), nullptr);
    ASSERT_NE(Window<VillageUI>(), nullptr);
    EXPECT_EQ(GameSave::UserProfile.lastPlayedProfile, "Aria") << "the name is trimmed";
    ASSERT_TRUE(GameSave::CurrentPlayData);
    EXPECT_EQ(GameSave::CurrentPlayData->spotProgress.Value(), 1) << "the first start moves to spot 1";
    EXPECT_EQ(TextOf("textProfileName"), "Aria");
    // The fixture sets Korean before each test, so the expected day text is Korean.
    EXPECT_EQ(TextOf("textDay"), "1일차");
    // Large counts are shortened to two decimals and a K, while a count below a thousand, like the
    // 600 under it, is shown in full.
    EXPECT_EQ(TextOf("textCoin"), "x20.00K");
    EXPECT_EQ(TextOf("textOre"), "x600");
    EXPECT_EQ(Engine::CrashReporter::Instance().UserId(), "Aria");
    EXPECT_EQ(Engine::CrashReporter::Instance().CustomKeys().count("create_date"), 1u);

    // The restart keeps the save store but resets the game's memory, so what the title shows now
    // was read back from the store.
    Restart();
    EXPECT_TRUE(Visible("objectGameStart"));
    EXPECT_FALSE(Visible("objectCreateNewProfileUI"));
    EXPECT_EQ(TextOf("textLastPlayName"), "Aria");
    Click("StartButton");
    ASSERT_NE(Window<VillageUI>(), nullptr);
    EXPECT_EQ(GameSave::CurrentPlayData->spotProgress.Value(), 1);
}

TEST_F(TitleTest, RefusedNamesShowTheInvalidNamePopupAndChangeNothing) {
    Boot();
    CreateProfile("Aria");
    // Back to the title with "Aria" stored, which is what makes the "taken" case fail.
    Restart();
    Click("CreateNewButton");
    EXPECT_TRUE(Visible("CloseNewButton"));
    struct Case {
        const char* what;
        std::string name;
        bool popup;
    };
    // An empty field is ignored without a popup, while a name of spaces only counts as an attempt
    // and is refused with one.
    const Case cases[] = {
        {"empty", "", false},
        {"taken", "Aria", true},
        {"blank", "   ", true},
        {"control character", "A\tB", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Type(c.name);
        Click("CreateButton");
        EXPECT_EQ(Popup() != nullptr, c.popup);
        if (c.popup) {
            EXPECT_EQ(PopupText(), L("System/InvalidName"));
            // The popup is closed before the next case, or it would still be open and make that
            // case's check meaningless.
            Click("OKButton");
        }
        EXPECT_NE(Window<TitleUI>(), nullptr);
        // The count stays at the one profile made at the start, whichever way the name was
        // refused.
        EXPECT_EQ(GameSave::UserProfile.profiles.Count(), 1u);
    }
    // The field takes no more than the longest name the store accepts.
    Type(std::string(GameSave::MaxProfileNameLength + 1, 'x'));
    // One character too many is typed and must be cut off. The letter x is a single byte, so the
    // size in bytes is also the number of characters.
    EXPECT_EQ(Find<Engine::InputField>("inputField")->GetText().size(), GameSave::MaxProfileNameLength);
}

TEST_F(TitleTest, AwkwardNamesAreListedAndPlayedAfterARestart) {
    // The names cover quotes, path parts, dots alone, text placeholders, Korean with a space, and
    // emoji. None may break the store, the file names or the texts built from them. The row checks
    // below rely on this order.
    const std::string names[] = {"\"Quoted\" O'Neil", "../../etc/passwd", "a/b\\c", "...", "{0} {[PlayerName]}",
                                 "용사 김철수", "Mira 🐉✨"};
    Boot();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // The first name is typed on the fresh title. After that the village is open, so each
        // further name needs a restart and the create group opened by hand.
        if (Window<VillageUI>()) {
            Restart();
            Click("CreateNewButton");
        }
        CreateProfile(name);
        ASSERT_NE(Window<VillageUI>(), nullptr);
        EXPECT_EQ(TextOf("textProfileName"), name);
    }
    Restart();
    Click("ChangeProfileButton");
    ASSERT_NE(Window<TitleUI>(), nullptr);
    Korvane::ProfileUI* list = &Window<TitleUI>()->objectProfileUI;
    // The rows are indexed by creation order from here on, so a wrong count has to stop the test
    // first.
    ASSERT_EQ(list->_instances.size(), std::size(names));
    for (size_t i = 0; i < std::size(names); ++i) {
        SCOPED_TRACE(names[i]);
        const auto& row = list->_instances[i];
        EXPECT_EQ(row->textName->GetText(), names[i]);
        // The last name created is also the last one played, so its row is the current choice and
        // cannot be pressed; the other rows can.
        EXPECT_EQ(row->Button->IsInteractable(), names[i] != names[std::size(names) - 1]) << "the chosen row is not";
    }
    // A name that looks like a text's placeholders is asked about as it is.
    list->_instances[4]->deleteButton->SimulateClick();
    Frames(2);
    // Index 4 is the name "{0} {[PlayerName]}". If the finished text were formatted again, its
    // braces would be filled in.
    EXPECT_EQ(PopupText(), Engine::TextFormat::Of(L("System/DeleteProfile"), names[4]));
    // The line above builds its expectation with the same formatter, so the literal name in quotes
    // is looked up separately.
    EXPECT_NE(PopupText().find("'{0} {[PlayerName]}'"), std::string::npos) << PopupText();
    Click("NoButton");
    // Choosing a row plays that profile.
    list->_instances[1]->Button->SimulateClick();
    // SimulateClick steps no frames, unlike the fixture's Click, so the list needs these to close.
    Frames(3);
    EXPECT_FALSE(Visible("objectProfileUI"));
    EXPECT_EQ(TextOf("textLastPlayName"), names[1]);
    Click("StartButton");
    EXPECT_EQ(TextOf("textProfileName"), names[1]);
}

TEST_F(TitleTest, ProfileRowsShowDateAndProgressAndDeleteAsks) {
    Boot();
    CreateProfile("First");
    Restart();
    Click("CreateNewButton");
    Type("Second");
    // Created but not yet started: it still names the first spot, not the after-the-ending text.
    ASSERT_TRUE(GameSave::CreateNewProfile("Unstarted"));
    // Created after "Unstarted", which puts "Second" at row 2 and makes it the last played
    // profile. The deletion below depends on both.
    CreateProfile("Second");
    Restart();
    Click("ChangeProfileButton");
    ASSERT_NE(Window<TitleUI>(), nullptr);
    Korvane::ProfileUI* list = &Window<TitleUI>()->objectProfileUI;
    ASSERT_EQ(list->_instances.size(), 3u);
    const std::string firstSpot = Engine::Localization::Get("Spot/Name_1");
    for (const auto& row : list->_instances) {
        SCOPED_TRACE(row->ProfileName());
        EXPECT_EQ(row->textProgress->GetText(), "1일차 · " + firstSpot);
        EXPECT_NE(row->textDate->GetText(), "-");
        // Ten bytes fit a four-digit year, two-digit month and day, and two separators.
        EXPECT_EQ(row->textDate->GetText().size(), 10u) << "a short date";
    }

    // No keeps the profile; Yes deletes it and the first remaining one is chosen.
    list->_instances[2]->deleteButton->SimulateClick();
    Frames(3);
    EXPECT_EQ(PopupText(), Engine::TextFormat::Of(L("System/DeleteProfile"), "Second"));
    Click("NoButton");
    // Checked between the two presses, so it is clear that only the Yes further down deletes.
    EXPECT_EQ(GameSave::UserProfile.profiles.Count(), 3u);
    list->_instances[2]->deleteButton->SimulateClick();
    Frames(3);
    Click("YesButton");
    EXPECT_EQ(GameSave::UserProfile.profiles.Count(), 2u);
    EXPECT_EQ(GameSave::UserProfile.profiles.Find("Second"), nullptr);
    // The deleted profile was the last played one, so the title has to fall back to the first that
    // remains.
    EXPECT_EQ(TextOf("textLastPlayName"), "First");
    EXPECT_FALSE(Visible("objectProfileUI")) << "the title refreshes";
}

TEST_F(TitleTest, BackKeyClosesTheListAndTheCreateGroupBeforeAskingToQuit) {
    Boot();
    CreateProfile("Aria");
    Restart();
    // The back key is tried on each layer in turn: the list, the create group, then the bare
    // title. Only the last may bring up the exit question, so the popup is checked to be absent
    // after the first two.
    Click("ChangeProfileButton");
    ASSERT_TRUE(Visible("objectProfileUI"));
    Back();
    EXPECT_FALSE(Visible("objectProfileUI"));
    EXPECT_EQ(Popup(), nullptr);
    Click("CreateNewButton");
    Back();
    EXPECT_TRUE(Visible("objectGameStart"));
    EXPECT_FALSE(Visible("objectCreateNewProfileUI"));
    EXPECT_EQ(Popup(), nullptr);
    Back();
    EXPECT_EQ(PopupText(), L("System/GameExit"));
    Back();
    // The second back neither closes the question nor reaches the title behind it.
    EXPECT_NE(Popup(), nullptr) << "an open popup takes the back key";
}

TEST_F(TitleTest, ADamagedPlayDataStopsTheStartWithThePopup) {
    Boot();
    CreateProfile("Aria");
    // The key is read while the profile is loaded, because ShutDown resets the save state it comes
    // from.
    const std::string key = GameSave::CurrentUserProfile()->GetPlayDataFileName();
    ShutDown();
    // Written between the two runs, so the closing game cannot overwrite it and the next one finds
    // it.
    Engine::Preferences::SetString(key, "{ not json");
    Boot();
    // Only the play data is damaged. The profile list is intact, so the title still offers the
    // start.
    EXPECT_TRUE(Visible("objectGameStart"));
    Click("StartButton");
    EXPECT_EQ(PopupText(), L("System/SaveFileError"));
    Click("OKButton");
    EXPECT_NE(Window<TitleUI>(), nullptr);
    EXPECT_EQ(Window<VillageUI>(), nullptr);
    // Refusing to start must not replace the record with a new one, or whatever could still be
    // rescued from it would be lost.
    EXPECT_EQ(Engine::Preferences::GetString(key), "{ not json") << "the damaged record is kept";

    // The list marks it, and it can be deleted; the other profile plays on.
    Click("CreateNewButton");
    CreateProfile("Bea");
    Restart();
    Click("ChangeProfileButton");
    Korvane::ProfileUI& list = Window<TitleUI>()->objectProfileUI;
    ASSERT_EQ(list._instances.size(), 2u);
    // Rows follow creation order: "Aria" with the damaged record is row 0 and "Bea" is row 1.
    EXPECT_EQ(list._instances[0]->textProgress->GetText(), L("Title/Damaged"));
    EXPECT_NE(list._instances[1]->textProgress->GetText(), L("Title/Damaged"));
    list._instances[0]->deleteButton->SimulateClick();
    Frames(2);
    Click("YesButton");
    EXPECT_EQ(GameSave::UserProfile.profiles.Count(), 1u);
    // Deleting removes the play data record too, not just the entry in the list.
    EXPECT_FALSE(Engine::Preferences::HasKey(key));
    Click("StartButton");
    EXPECT_NE(Window<VillageUI>(), nullptr);
}

TEST_F(TitleTest, ALastProfileThatIsGoneLeavesTheFirstProfileChosen) {
    Boot();
    CreateProfile("Aria");
    GameSave::UserProfile.lastPlayedProfile = "Ghost";
    // The changed name has to be saved, since the restart drops the copy in memory.
    ASSERT_TRUE(GameSave::SaveProfile());
    Restart();
    EXPECT_TRUE(Visible("objectGameStart")) << "the player can still reach the profiles";
    EXPECT_EQ(TextOf("textLastPlayName"), "Aria");
    EXPECT_TRUE(Visible("ChangeProfileButton"));
}

TEST_F(TitleTest, TwoTapsInOneFrameStartOnce) {
    Boot();
    CreateProfile("Aria");
    Restart();
    int villageOpens = 0;
    // The comparison adds 1 for the village and 0 for any other window that opens.
    Nuvio::UIManager::Instance->OnUIOpen.Subscribe([&](const std::string& name) { villageOpens += name == "VillageUI"; });
    auto* start = Find<Engine::Button>("StartButton");
    ASSERT_NE(start, nullptr);
    // Both presses go straight to the button with no frame between them. The fixture's Click would
    // step three frames and let the title close before the second one.
    start->SimulateClick();
    start->SimulateClick(); // the title is closing by now
    Frames(3);
    EXPECT_EQ(villageOpens, 1);
    // The second press must also not raise an error popup.
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(TitleTest, DeletingTheLastProfileLeavesTheCreateGroup) {
    Boot();
    CreateProfile("Aria");
    Restart();
    Click("ChangeProfileButton");
    Korvane::ProfileUI& list = Window<TitleUI>()->objectProfileUI;
    ASSERT_EQ(list._instances.size(), 1u);
    list._instances[0]->deleteButton->SimulateClick();
    Frames(2);
    Click("YesButton");
    // The stored name is emptied, so the next title does not look for a profile that is gone.
    EXPECT_TRUE(GameSave::UserProfile.lastPlayedProfile.empty());
    EXPECT_FALSE(Visible("objectProfileUI"));
    EXPECT_FALSE(Visible("objectGameStart"));
    EXPECT_TRUE(Visible("objectCreateNewProfileUI"));
    EXPECT_FALSE(Visible("CloseNewButton"));
    Back();
    EXPECT_EQ(PopupText(), L("System/GameExit")) << "with no profile the back key reaches the exit question";
}

TEST_F(TitleTest, AStoreThatCouldNotBeOpenedIsToldOnceAtTheTitle) {
    // Set after the fixture's reset and before Boot, because the title reports it when it first
    // opens.
    Korvane::Save::SaveStatus::MarkStoreUnavailable("/home/player/.local/share/korvane");
    Boot();
    const std::string text = PopupText();
    EXPECT_EQ(text, Engine::TextFormat::Of(L("System/SaveStoreError"), std::string("/home/player/.local/share/korvane")));
    // The path is looked up on its own, so a message that lost its placeholder would fail even
    // though the line above still matched.
    EXPECT_NE(text.find("/home/player/.local/share/korvane"), std::string::npos);
    Click("OKButton");
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(Visible("objectCreateNewProfileUI")) << "the run can still be played";
    // The title refreshes again after the options; the notice is not repeated.
    Click("OptionButton");
    // Closes the options, which brings the title back to the front.
    Back();
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(TitleTest, ADamagedProfileListIsToldAndItsProfilesStayReachable) {
    Boot();
    CreateProfile("Aria");
    const std::string key = GameSave::CurrentUserProfile()->GetPlayDataFileName();
    ShutDown();
    // Only the list is cut short. The play data lies under its own key and is untouched, which is
    // what makes the recovery possible.
    Engine::Preferences::SetString("GameProfile", "{\"profiles\":");
    Boot();
    // The number in the message is the count of profiles found again, here one.
    EXPECT_EQ(PopupText(), Engine::TextFormat::Of(L("System/ProfileListRecovered"), std::string("1")));
    Click("OKButton");
    EXPECT_TRUE(Visible("objectGameStart")) << "not a first-run screen";
    EXPECT_EQ(TextOf("textLastPlayName"), "복구된 프로필 1");
    Click("StartButton");
    ASSERT_NE(Window<VillageUI>(), nullptr);
    // The recovered profile must point at the old record. A fresh one under a new key would also
    // open the village.
    EXPECT_EQ(GameSave::CurrentUserProfile()->GetPlayDataFileName(), key);
    // Shows that the play data was read as well, and not only linked by name.
    EXPECT_EQ(GameSave::CurrentPlayData->GetItemCount(1), 20000);
}
