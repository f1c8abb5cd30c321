// Cloud save and load: the folder store two machines share, the merge rules, and the option
// window's cloud routines with their popups.
#include <gtest/gtest.h>

#include "RecordingPopups.h"
#include "SaveFixture.h"
#include "TempFolder.h"
#include "engine/AtomicFile.h"
#include "engine/FolderCloudStore.h"
#include "engine/GameLoop.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "save/OptionSettings.h"
#include "save/Option_Cloud.h"
#include "save/PopupKeys.h"

using namespace Korvane;
namespace Keys = Korvane::Save::PopupKeys;
using Save::CloudLoadResult;

namespace {

// Both flags start true, so a test reaches the cloud store unless it turns one off. The component
// is given this object by reference, so a flag changed in mid-test counts at the next press.
struct SignIn : Save::IGameServiceStatus {
    bool available = true, signedIn = true;
    bool IsAvailable() const override { return available; }
    bool IsSignedIn() const override { return signedIn; }
};

class CloudTest : public SaveFixture {
protected:
    // The loop is one instance for the whole process, so it is emptied before the store attaches;
    // otherwise work left by an earlier test could run here. The scan interval of 0 lets a single
    // frame notice what another store has written.
    void SetUp() override {
        SaveFixture::SetUp();
        Engine::GameLoop::Instance().Reset();
        Engine::Time::Reset();
        cloud = std::make_unique<Engine::FolderCloudStore>(temp.Path() / "cloud");
        cloud->SetScanInterval(0);
        cloud->AttachToLoop();
    }
    // Runs in the reverse order of use: the component was built on *cloud and goes first, then the
    // store, and the loop is cleared after both.
    void TearDown() override {
        component.reset();
        cloud.reset();
        Engine::GameLoop::Instance().Reset();
        SaveFixture::TearDown();
    }
    // Steps the loop by its fixed step without waiting on a real clock, so tests can count frames
    // exactly and cross a long timeout at once.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::GameLoop::Instance().Step(Engine::Time::fixedStep);
    }
    // Initialize() does not answer inside the call: the answer comes on the loop, hence the one
    // frame before the check. As with any gtest ASSERT in a helper, a failure leaves this helper
    // but does not end the calling test.
    void InitCloud(Engine::ICloudStore& store) {
        store.Initialize();
        Frames(1);
        ASSERT_TRUE(store.IsInitialized());
    }
    // A profile with some coins on this device.
    void MakeProfile(const std::string& name, int extraCoins) {
        // The order matters: CurrentPlayData follows the chosen profile, so the profile is
        // created, chosen and loaded before coins are added. Item 1 starts at 20000, so extraCoins
        // of 5 is stored as 20005. The new profile stays chosen afterwards.
        ASSERT_TRUE(GameSave::CreateNewProfile(name));
        ASSERT_TRUE(GameSave::ChooseProfile(name));
        ASSERT_TRUE(GameSave::LoadCurrentUserPlayData());
        GameSave::CurrentPlayData->IncreaseItem(1, extraCoins, true);
        ASSERT_TRUE(GameSave::SaveCurrentUserPlayData());
    }
    // Saves this device's profiles to the cloud, then forgets the device (a second machine).
    void UploadAndSwitchMachine() {
        InitCloud(*cloud);
        ASSERT_TRUE(GameSave::SaveToCloud(*cloud));
        Frames(1);
        // Both steps are needed: the first drops the stored records, the second the profiles and
        // play data held in memory. The cloud object and its folder stay, as the link between the
        // two machines.
        Engine::Preferences::SetBackend(nullptr);
        GameSave::Reset();
    }
    // Builds the component but leaves it hidden. The callback plays the window's part: when the
    // component asks to be shown or hidden, it is told within the same call that this has
    // happened.
    void ShowComponent() {
        component = std::make_unique<Option_Cloud>(*cloud, services, popups);
        component->onVisibilityRequest = [this](bool shown) {
            if (shown) component->OnShown();
            else component->OnHidden();
        };
    }

    // Members are destroyed in reverse order, so the folder declared first outlives the store
    // working in it, and the popups and services outlive the component using them.
    TempFolder temp;
    std::unique_ptr<Engine::FolderCloudStore> cloud;
    SignIn services;
    RecordingPopups popups;
    std::unique_ptr<Option_Cloud> component;
};

} // namespace

TEST_F(CloudTest, AnotherMachineAddsTheCloudProfiles) {
    // Quotes and non-ASCII letters in the name make it pass through the JSON escaping of the list
    // on upload and again on load.
    MakeProfile("하늘 \"sky\"", 5);
    UploadAndSwitchMachine();
    MakeProfile("Local", 0);
    EXPECT_EQ(GameSave::LoadFromCloud(*cloud), CloudLoadResult::Merged);
    ASSERT_TRUE(GameSave::UserProfile.profiles.ContainsKey("하늘 \"sky\""));
    EXPECT_TRUE(GameSave::UserProfile.profiles.ContainsKey("Local")); // untouched
    auto d = GameSave::LoadUserPlayData(Profile("하늘 \"sky\"").GetPlayDataFileName());
    ASSERT_NE(d, nullptr);
    // 20000 starting coins plus the 5 added on the first machine.
    EXPECT_EQ(d->GetItemCount(1), 20005);
    // The list was saved once, with both.
    GameSave::Reset();
    // Memory was just reset, so the count of 2 comes from the stored list and not from what the
    // merge left in memory.
    ASSERT_TRUE(GameSave::LoadProfile());
    EXPECT_EQ(GameSave::UserProfile.profiles.Count(), 2u);
}

TEST_F(CloudTest, ReplacingALocalProfileKeepsABackupAndRereadsCurrentData) {
    MakeProfile("Mina", 100);
    InitCloud(*cloud);
    ASSERT_TRUE(GameSave::SaveToCloud(*cloud));
    // Later progress on this device, then the older cloud copy is loaded over it.
    GameSave::CurrentPlayData->IncreaseItem(1, 900, true);
    ASSERT_TRUE(GameSave::SaveCurrentUserPlayData());
    const std::string key = Profile("Mina").GetPlayDataFileName();
    const std::string localText = Stored(key);
    // Kept to compare identity: the load has to put another object in place. Had the old one
    // stayed current, the next save would write its 21000 coins (20000 + 100 + 900) over the
    // loaded 20100.
    const auto staleData = GameSave::CurrentPlayData;

    EXPECT_EQ(GameSave::LoadFromCloud(*cloud), CloudLoadResult::Overwritten);
    // The backup is the local text as it stood just before the load, byte for byte, under the
    // record's own key with a prefix.
    EXPECT_EQ(Stored(GameSave::CloudBackupPrefix + key), localText);
    ASSERT_NE(GameSave::CurrentPlayData, nullptr);
    EXPECT_NE(GameSave::CurrentPlayData, staleData);
    EXPECT_EQ(GameSave::CurrentPlayData->GetItemCount(1), 20100);
    // A save now writes what was loaded, not the stale progress.
    ASSERT_TRUE(GameSave::SaveCurrentUserPlayData());
    EXPECT_EQ(GameSave::LoadUserPlayData(Profile("Mina").GetPlayDataFileName())->GetItemCount(1), 20100);
}

// The device's resume record was taken from the progress the cloud copy replaces: resuming it
// over the loaded profile would pay that expedition's loot into another history.
TEST_F(CloudTest, ALoadedProfileDropsTheResumeRecordOfTheProgressItReplaced) {
    MakeProfile("Mina", 100);
    MakeProfile("Other", 5);
    InitCloud(*cloud);
    // Making "Other" left it chosen, so Mina is chosen again before the upload.
    GameSave::ChooseProfile("Mina");
    ASSERT_TRUE(GameSave::SaveToCloud(*cloud));
    const std::string minaKey = Profile("Mina").GetBattleDataFileName();
    // Written after the upload, so this resume record belongs to the device's progress and not to
    // the copy in the cloud.
    ASSERT_TRUE(GameSave::SaveToLocal(minaKey, R"({"spotID":1,"roomNumber":3})"));

    EXPECT_EQ(GameSave::LoadFromCloud(*cloud), CloudLoadResult::Overwritten);
    EXPECT_EQ(Stored(Profile("Mina").GetBattleDataFileName()), "");
}

TEST_F(CloudTest, ADamagedOrEmptyCloudChangesNothing) {
    MakeProfile("Mina", 1);
    InitCloud(*cloud);
    ASSERT_TRUE(GameSave::SaveToCloud(*cloud));
    Frames(1);
    const std::string key = Profile("Mina").GetPlayDataFileName();
    // Jun is made after the upload and exists on this device alone, so the comparisons below also
    // show that a failed load leaves a profile unknown to the cloud in place.
    MakeProfile("Jun", 2);
    // Comparing the whole set of keys catches a backup or a half-finished record that a refused
    // load might leave behind, not just changes to Mina.
    const auto keysBefore = Store().Keys();
    const std::string listBefore = Stored("GameProfile");

    // "<keep>" means the good list that was uploaded; other texts go to the cloud as written. In
    // the last row 1e39 is valid JSON, but the largest float is about 3.4e38, so the load has to
    // refuse it before anything is written.
    struct Case {
        const char* what;
        std::string profileList;
        std::string playData;
        CloudLoadResult result;
    } cases[] = {
        {"empty cloud", "", "", CloudLoadResult::NothingLoaded},
        {"damaged list", "{\"profiles\":", "", CloudLoadResult::Failed},
        {"damaged play data", "<keep>", "{\"playDate\":{\"v\":", CloudLoadResult::Failed},
        {"missing play data", "<keep>", "", CloudLoadResult::NothingLoaded},
        // Before: loaded as infinity with the success popup, written back as null, damaged locally.
        {"play data beyond a float", "<keep>",
         R"({"monsterBook":{"recordSave":{"keyData":[1],"valueData":[{"minSize":1e39}]}}})", CloudLoadResult::Failed},
    };
    const std::string goodList = *cloud->GetString("GameProfile");
    for (const Case& c : cases) {
        // Each turn sets both keys again, so no case inherits the damage of the one before it.
        cloud->SetString("GameProfile", c.profileList == "<keep>" ? goodList : c.profileList);
        cloud->SetString(key, c.playData);
        ASSERT_TRUE(cloud->Synchronize());
        EXPECT_EQ(GameSave::LoadFromCloud(*cloud), c.result) << c.what;
        EXPECT_EQ(Store().Keys(), keysBefore) << c.what;
        EXPECT_EQ(Stored("GameProfile"), listBefore) << c.what;
    }
    // This line belongs to the "missing play data" case: the list still names Mina, and the
    // message gives both the profile and the key it looked for.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "프로필(Mina)의 플레이 데이터(" + key + ")파일이 없습니다."));
}

TEST_F(CloudTest, TwoMachinesSharingTheFolderHearOfEachOthersChanges) {
    // A second store on the same folder plays the other machine. It has its own state and shares
    // nothing with cloud but the files.
    Engine::FolderCloudStore other(temp.Path() / "cloud");
    other.SetScanInterval(0);
    other.AttachToLoop();
    InitCloud(*cloud);
    InitCloud(other);
    std::vector<std::string> heard;
    std::string reason;
    // The callback holds references to locals of this test while cloud lives on until TearDown, so
    // no frame may run after the body returns; TearDown steps none.
    cloud->onChangedExternally.Subscribe([&](const std::string& r, const std::vector<std::string>& keys) {
        reason = r;
        heard.insert(heard.end(), keys.begin(), keys.end());
    });
    other.SetString("GameProfile", "from the other machine");
    other.SetString("GamePlay_1", "{}");
    ASSERT_TRUE(other.Synchronize());
    EXPECT_TRUE(heard.empty()); // answers and changes arrive on the loop, never inside a call
    Frames(1);
    // The keys are expected in name order, "GamePlay_1" before "GameProfile", although they were
    // set the other way round.
    EXPECT_EQ(heard, (std::vector<std::string>{"GamePlay_1", "GameProfile"}));
    EXPECT_EQ(reason, Engine::FolderCloudStore::ChangeReason);
    EXPECT_EQ(cloud->GetString("GameProfile"), "from the other machine");
    // Its own writes are not news to itself.
    heard.clear();
    cloud->SetString("GameProfile", "mine");
    ASSERT_TRUE(cloud->Synchronize());
    Frames(1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(CloudTest, AnUnusableFolderFailsToInitialise) {
    // A plain file stands where the parent folder should be, so making the folder fails whatever
    // rights the test runs with.
    const auto blocker = temp.Path() / "not-a-folder";
    ASSERT_TRUE(Engine::AtomicFile::Write(blocker, "x"));
    Engine::FolderCloudStore broken(blocker / "cloud");
    // success starts as true, so the false expected below can only have come from the callback.
    bool answered = false, success = true;
    broken.onInitialized.Subscribe([&](bool ok, const std::string&) {
        answered = true;
        success = ok;
    });
    broken.Initialize();
    // This store is not attached to the loop, so it is polled by hand to deliver its answer.
    broken.Poll();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(success);
    EXPECT_FALSE(broken.IsInitialized());
    EXPECT_FALSE(broken.Synchronize());
}

TEST_F(CloudTest, CloudSaveReportsDoneOnlyAfterTheStoreSynchronised) {
    MakeProfile("Mina", 1);
    ShowComponent();
    component->CloudSave(); // hidden: reserved, shown, started
    EXPECT_TRUE(component->IsShown());
    EXPECT_TRUE(log.Contains("클라우드 초기화 시작"));
    EXPECT_TRUE(log.Contains("클라우드 저장 시작"));
    // The store was not initialised beforehand, so these frames have to carry its answer as well
    // as the save that waits for it.
    Frames(5);
    EXPECT_EQ(popups.shown, std::vector<std::string>{Keys::CloudSaveDone});
    EXPECT_FALSE(component->IsShown());
    EXPECT_TRUE(log.Contains("클라우드 값 변경 성공"));
    EXPECT_TRUE(log.Contains("클라우드 저장 완료"));
    EXPECT_TRUE(cloud->GetString(Profile("Mina").GetPlayDataFileName()).has_value());
}

TEST_F(CloudTest, APressWhileARoutineRunsIsIgnored) {
    MakeProfile("Mina", 1);
    ShowComponent();
    component->OnShown();
    component->CloudSave();
    component->CloudSave();
    component->CloudLoad();
    // The second save and the load are dropped, not queued: the log counts after the routine has
    // ended still show one save started and no load.
    EXPECT_EQ(component->OwnedRoutineCount(), 1);
    Frames(5);
    EXPECT_EQ(popups.shown, std::vector<std::string>{Keys::CloudSaveDone});
    EXPECT_EQ(log.CountContaining("클라우드 저장 시작"), 1);
    EXPECT_EQ(log.CountContaining("클라우드 로드 시작"), 0);
    // Once it has ended, the next press runs.
    component->OnShown();
    // The component hid itself when the save ended, so it is shown again before this press.
    component->CloudLoad();
    Frames(3);
    EXPECT_EQ(popups.shown, (std::vector<std::string>{Keys::CloudSaveDone, Keys::CloudLoadDone}));
}

TEST_F(CloudTest, CloudLoadReportsMergeOverwriteOrFailure) {
    MakeProfile("Mina", 1);
    InitCloud(*cloud);
    ASSERT_TRUE(GameSave::SaveToCloud(*cloud));
    Frames(1);
    ShowComponent();
    component->OnShown();
    // InitCloud ran before the component was first shown, so it finds the store ready and does not
    // start it again.
    EXPECT_TRUE(log.Contains("클라우드 초기화 이미 되어 있음"));

    component->CloudLoad(); // names already here: overwrite
    Frames(3);
    // Whether a load overwrites or merges depends on the names held locally. With Mina deleted
    // here, the same cloud copy counts as new.
    GameSave::DeleteProfile("Mina");
    component->OnShown();
    component->CloudLoad(); // the name is new here again: merge
    Frames(3);
    cloud->SetString("GameProfile", "");
    ASSERT_TRUE(cloud->Synchronize());
    component->OnShown();
    component->CloudLoad(); // nothing to load
    Frames(3);
    EXPECT_EQ(popups.shown, (std::vector<std::string>{Keys::CloudLoadDone, Keys::CloudLoadMerged, Keys::CloudLoadNothing}));
    EXPECT_TRUE(log.Contains("클라우드 로드 덮어쓰기 됨"));
    EXPECT_TRUE(log.Contains("클라우드 로드 머지 됨"));
    // The completion line comes once for each of the three loads, including the one that found
    // nothing.
    EXPECT_EQ(log.CountContaining("클라우드 로드 완료"), 3);
}

TEST_F(CloudTest, WithoutSignInOrAWorkingStoreTheRoutinesEndWithAFailurePopup) {
    MakeProfile("Mina", 1);
    ShowComponent();
    services.signedIn = false;
    component->CloudSave();
    component->CloudLoad();
    // No frame has run since the presses: a missing sign-in ends each routine inside the call.
    // That is why the load is not ignored as a press during a running save.
    EXPECT_TRUE(log.Contains("GameService에 로그인 안되어 있어서 클라우드 저장 못함."));
    EXPECT_TRUE(log.Contains("GameService에 로그인 안되어 있어서 클라우드 로드 못함."));
    EXPECT_EQ(popups.shown, (std::vector<std::string>{Keys::CloudInitFail, Keys::CloudInitFail}));

    // A folder that cannot be made: the routine ends at the failed initialisation, once.
    services.signedIn = true;
    popups.shown.clear();
    ASSERT_TRUE(Engine::AtomicFile::Write(temp.Path() / "file", "x"));
    Engine::FolderCloudStore broken(temp.Path() / "file" / "cloud");
    // Attached so that the failed answer arrives through Frames(). The store is declared before
    // the components using it and therefore outlives them.
    broken.AttachToLoop();
    Option_Cloud onBroken(broken, services, popups);
    onBroken.onVisibilityRequest = [&](bool shown) {
        if (shown) onBroken.OnShown();
        else onBroken.OnHidden();
    };
    onBroken.CloudSave();
    Frames(3);
    EXPECT_EQ(popups.shown, std::vector<std::string>{Keys::CloudInitFail});
    EXPECT_FALSE(onBroken.IsShown());
    EXPECT_EQ(onBroken.OwnedRoutineCount(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "클라우드 초기화 실패"));

    // The same failure in the development environment: the popup, and no error line.
    popups.shown.clear();
    // The first half logged the very line that must be missing below, so the log is emptied first.
    log.Clear();
    Option_Cloud inDevelopment(broken, services, popups);
    inDevelopment.developmentEnvironment = true;
    inDevelopment.onVisibilityRequest = [&](bool shown) {
        if (shown) inDevelopment.OnShown();
        else inDevelopment.OnHidden();
    };
    inDevelopment.CloudSave();
    Frames(3);
    // onBroken still exists and shares this store, so a single popup also shows that a component
    // whose routine has ended does not report the second failure.
    EXPECT_EQ(popups.shown, std::vector<std::string>{Keys::CloudInitFail});
    EXPECT_FALSE(log.Contains("클라우드 초기화 실패"));
}

TEST_F(CloudTest, AStoreThatNeverAnswersTimesOut) {
    // Initialize() does nothing and no answer is ever raised, so the routine can end only by its
    // own time limit.
    struct Silent : Engine::ICloudStore {
        bool IsInitialized() const override { return false; }
        void Initialize() override {}
        std::optional<std::string> GetString(std::string_view) override { return std::nullopt; }
        void SetString(std::string_view, std::string_view) override {}
        bool Synchronize() override { return false; }
        void Poll() override {}
    } silent;
    Option_Cloud waiting(silent, services, popups);
    bool shown = false;
    waiting.onVisibilityRequest = [&](bool s) {
        shown = s;
        if (s) waiting.OnShown();
        else waiting.OnHidden();
    };
    waiting.CloudLoad();
    // 1740 frames pass without a popup, and by 1860 it is there. At sixty steps a second this puts
    // the limit between 29 and 31 seconds.
    Frames(60 * 29);
    EXPECT_TRUE(popups.shown.empty());
    Frames(60 * 2);
    EXPECT_EQ(popups.shown, std::vector<std::string>{Keys::CloudInitFail});
    EXPECT_FALSE(shown);
}

TEST_F(CloudTest, AnOldStyleCloudRecordNeverTakesALocalProfilesKeys) {
    // Here, "Old" is a profile of the older naming whose records are GamePlay_3 / BattleSave_3.
    Store().Set("GameProfile",
                R"({"profiles":{"keyData":["Old"],"valueData":[{"createdOrder":3,"createdDate":0}]},"lastPlayedProfile":"Old"})");
    // With createdDate 0, the key is built from createdOrder, here 3. The levels tell the records
    // apart later: 7 is this device's, 2 the cloud's.
    Store().Set("GamePlay_3", R"({"cannonLevel":7})");
    Store().Set("BattleSave_3", R"({"room":2})");
    ASSERT_TRUE(GameSave::LoadProfile());
    // The cloud holds another machine's "Other", named the same older way.
    InitCloud(*cloud);
    cloud->SetString("GameProfile",
                     R"({"profiles":{"keyData":["Other"],"valueData":[{"createdOrder":3,"createdDate":0}]},"lastPlayedProfile":"Other"})");
    cloud->SetString("GamePlay_3", R"({"cannonLevel":2})");
    ASSERT_TRUE(cloud->Synchronize());

    // Merged, because the names differ even though both lists lead to "GamePlay_3". The incoming
    // record therefore has to be stored under another key.
    EXPECT_EQ(GameSave::LoadFromCloud(*cloud), CloudLoadResult::Merged);
    EXPECT_EQ(Stored("GamePlay_3"), R"({"cannonLevel":7})");
    EXPECT_EQ(Stored("BattleSave_3"), R"({"room":2})");
    // The key is asked of the merged profile rather than written out, since the load chooses it.
    auto other = GameSave::LoadUserPlayData(Profile("Other").GetPlayDataFileName());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetBlockLevel(PuzzleBlockType::Attack2), 2);
    auto old = GameSave::LoadUserPlayData(Profile("Old").GetPlayDataFileName());
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->GetBlockLevel(PuzzleBlockType::Attack2), 7);
}

TEST_F(CloudTest, ChoosingAnotherCloudFolderTakesEffectAtOnce) {
    MakeProfile("Mina", 1);
    InitCloud(*cloud);
    const auto shared = temp.Path() / "shared";
    ASSERT_TRUE(Save::OptionSettings::ChangeCloudFolder(*cloud, shared));
    // Changing the folder ends the initialised state, so the store has to be initialised again
    // before the next save.
    EXPECT_FALSE(cloud->IsInitialized());
    // The path passed in is not what comes back: the stored choice takes precedence over it.
    EXPECT_EQ(Save::OptionSettings::LoadCloudFolder(temp.Path()), shared);
    InitCloud(*cloud);
    ASSERT_TRUE(GameSave::SaveToCloud(*cloud));
    EXPECT_TRUE(std::filesystem::exists(shared / "GameProfile"));
    // A relative path is refused, and the store keeps the folder it had.
    EXPECT_FALSE(Save::OptionSettings::ChangeCloudFolder(*cloud, "relative"));
    EXPECT_EQ(cloud->Folder(), shared);
}

TEST_F(CloudTest, AnUnreadableLocalRecordDoesNotEmptyItsCloudCopy) {
    struct Failing : Engine::MemoryPreferenceBackend {
        std::string damagedKey;
        // Reports one chosen key as damaged, which is a different answer from absent; other keys
        // are read from memory as usual.
        Engine::PreferenceRead Read(std::string_view key, std::string& value) override {
            if (key == damagedKey) return Engine::PreferenceRead::Damaged;
            return MemoryPreferenceBackend::Read(key, value);
        }
    };
    auto owned = std::make_unique<Failing>();
    // The reference is taken before ownership moves to Preferences. It stays valid while this
    // backend is installed, which lets the test choose the damaged key later.
    Failing& store = *owned;
    Engine::Preferences::SetBackend(std::move(owned));
    MakeProfile("Mina", 1);
    InitCloud(*cloud);
    ASSERT_TRUE(GameSave::SaveToCloud(*cloud));
    const std::string key = Profile("Mina").GetPlayDataFileName();
    const auto uploaded = cloud->GetString(key);
    ASSERT_TRUE(uploaded && !uploaded->empty());
    store.damagedKey = key;
    // The upload as a whole still succeeds. The unreadable record is skipped with an error line,
    // so the good copy from the first upload remains.
    ASSERT_TRUE(GameSave::SaveToCloud(*cloud));
    EXPECT_EQ(cloud->GetString(key), uploaded);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not uploaded"));
}
