// The title screen's profile actions: what the screens show and which popups they raise.
#include <gtest/gtest.h>

#include "RecordingPopups.h"
#include "SaveFixture.h"
#include "save/PopupKeys.h"
#include "save/ProfileActions.h"

using namespace Korvane;
using Save::ProfileActions;
namespace Keys = Save::PopupKeys;

namespace {

class ProfileActionsTest : public SaveFixture {
protected:
    // Must stay above actions: members are built in the order they are declared, and actions is
    // given popups.
    RecordingPopups popups;
    ProfileActions actions{popups};
};

} // namespace

TEST_F(ProfileActionsTest, AFirstRunShowsCreateThenStartsTheNewProfile) {
    GameSave::LoadProfile();
    // False means there is no profile to go on with, so the create screen comes first.
    EXPECT_FALSE(actions.Refresh());
    // An empty name is ignored without a popup, which the empty list below confirms, while a bad
    // name raises one. The spaces around the next name are cut, so it is stored as "Mina".
    EXPECT_EQ(actions.Create("", "UI/InvalidName"), ProfileActions::CreateResult::Ignored);
    EXPECT_EQ(actions.Create("  Mina ", "UI/InvalidName"), ProfileActions::CreateResult::Created);
    EXPECT_EQ(GameSave::UserProfile.lastPlayedProfile, "Mina");
    ASSERT_TRUE(actions.Start());
    // The first start moves the progress to spot 1, both in the play data and in the profile
    // list's own copy.
    EXPECT_EQ(GameSave::CurrentPlayData->spotProgress.Value(), 1);
    EXPECT_EQ(Profile("Mina").spotProgress, 1);
    EXPECT_TRUE(popups.shown.empty());

    // A name already taken and a name with a line break get the same answer, and the popup shown
    // is the key the caller passed in.
    EXPECT_EQ(actions.Create("Mina", "UI/InvalidName"), ProfileActions::CreateResult::InvalidName);
    EXPECT_EQ(actions.Create("bad\nname", "UI/InvalidName"), ProfileActions::CreateResult::InvalidName);
    EXPECT_EQ(popups.shown, (std::vector<std::string>{"UI/InvalidName", "UI/InvalidName"}));
}

TEST_F(ProfileActionsTest, AProfileTheStoreCannotWriteIsDroppedAndReportedAsASaveFailure) {
    // A store that takes the play data but refuses the profile list (a full disk, say).
    struct RefusesTheList : Engine::MemoryPreferenceBackend {
        // Refuses only the profile list's key, so the play data gets written and the creation
        // fails halfway. That is the case where something has to be taken back.
        bool Set(std::string_view key, std::string_view value) override {
            return key != UserProfile::SaveFileName && MemoryPreferenceBackend::Set(key, value);
        }
    };
    Engine::Preferences::SetBackend(std::make_unique<RefusesTheList>());
    EXPECT_EQ(actions.Create("Mina", "UI/InvalidName"), ProfileActions::CreateResult::SaveFailed);
    EXPECT_EQ(popups.shown, std::vector<std::string>{Keys::ProfileSaveFail});
    // The failed creation is undone in three places: the list in memory, the last played name and
    // the play data already stored.
    EXPECT_EQ(GameSave::UserProfile.profiles.Count(), 0u);
    EXPECT_TRUE(GameSave::UserProfile.lastPlayedProfile.empty());
    EXPECT_TRUE(Store().Keys().empty()); // no play data left behind
}

TEST_F(ProfileActionsTest, TheStoresNoticesShowOnceInOrder) {
    Save::SaveStatus::MarkStoreUnavailable("/data/korvane");
    Save::SaveStatus::MarkProfileListRecovered(2);
    // The store's error comes before the recovered list, and the recovered count reaches the popup
    // as text, "2".
    actions.ShowSaveNotices();
    EXPECT_EQ(popups.shown, (std::vector<std::string>{Keys::SaveStoreError, Keys::ProfileListRecovered}));
    EXPECT_EQ(popups.lastArgs, std::vector<std::string>{"2"});
    // Showing uses up the notices, not the state: the popup count stays at 2 while
    // StoreUnavailable() remains true.
    actions.ShowSaveNotices();
    EXPECT_EQ(popups.shown.size(), 2u);
    EXPECT_TRUE(Save::SaveStatus::StoreUnavailable()) << "the state itself stays readable";
    EXPECT_EQ(Save::SaveStatus::StoreFolder(), "/data/korvane");
}

TEST_F(ProfileActionsTest, StartingWithADamagedRecordAsksForTheSaveFileErrorAndHarmsNoOneElse) {
    ASSERT_EQ(actions.Create("Good", "x"), ProfileActions::CreateResult::Created);
    // Created last, so Broken is the last played profile and the one that Start() picks up below.
    ASSERT_EQ(actions.Create("Broken", "x"), ProfileActions::CreateResult::Created);
    const std::string goodBefore = Stored(Profile("Good").GetPlayDataFileName());
    // JSON cut off in the middle of a list, which no parser can complete.
    Store().Set(Profile("Broken").GetPlayDataFileName(), "{\"inventory\":[");
    // The profile list itself is intact, so the screen still has profiles to show; the damage only
    // comes up on starting.
    EXPECT_TRUE(actions.Refresh());
    EXPECT_FALSE(actions.Start());
    EXPECT_EQ(popups.shown, std::vector<std::string>{Keys::SaveFileError});
    EXPECT_EQ(Stored(Profile("Good").GetPlayDataFileName()), goodBefore);
    const auto rows = ProfileActions::Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0].damaged);
    EXPECT_TRUE(rows[1].damaged);
    // The other profile still plays.
    ASSERT_TRUE(actions.Choose("Good"));
    EXPECT_TRUE(actions.Start());
}

TEST_F(ProfileActionsTest, RowsShowDatesAndTheSpotToName) {
    ASSERT_EQ(actions.Create("New", "x"), ProfileActions::CreateResult::Created);
    // Added to the list directly, past Create, so it has no date and its row shows "-" instead.
    GameSave::UserProfile.profiles.Add("Never", ProfileInfo{});
    const auto rows = ProfileActions::Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].progressSpotId, 1); // not started: the first spot, not the ending text
    EXPECT_EQ(rows[0].playDate, 1u);
    // Only the length is checked, so the test doesn't depend on the day it runs.
    EXPECT_EQ(rows[0].date.size(), 10u);
    EXPECT_EQ(rows[1].date, "-");
    struct Case {
        int spotProgress, spot;
    } cases[] = {{0, 1}, {1, 1}, {4, 4}, {6, 6}};
    for (const Case& c : cases) {
        ProfileInfo info;
        info.spotProgress = c.spotProgress;
        EXPECT_EQ(ProfileActions::ProgressSpotId(info), c.spot) << c.spotProgress;
    }
}

TEST_F(ProfileActionsTest, DeletingAsksFirstAndOnlyYesDeletes) {
    ASSERT_EQ(actions.Create("A", "x"), ProfileActions::CreateResult::Created);
    ASSERT_EQ(actions.Create("B", "x"), ProfileActions::CreateResult::Created);
    // Starts as true, so the first check passes only if a "no" calls back with false. A callback
    // that never came would leave it true and fail the test.
    bool deleted = true;
    popups.answerYes = false;
    actions.AskDelete("B", [&](bool d) { deleted = d; });
    EXPECT_FALSE(deleted);
    EXPECT_EQ(popups.shown, std::vector<std::string>{Keys::DeleteProfile});
    EXPECT_EQ(popups.lastArgs, std::vector<std::string>{"B"});
    EXPECT_EQ(GameSave::UserProfile.profiles.Count(), 2u);
    popups.answerYes = true;
    actions.AskDelete("B", [&](bool d) { deleted = d; });
    EXPECT_TRUE(deleted);
    // B was created last and so was the last played profile. Deleting it passes that place to A,
    // and play data is still loaded afterwards.
    EXPECT_EQ(GameSave::UserProfile.lastPlayedProfile, "A");
    ASSERT_NE(GameSave::CurrentPlayData, nullptr);
}
