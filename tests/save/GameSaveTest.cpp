// The save store's operations on profiles and play data, with the mends that keep one damaged
// or migrated record from costing anyone their progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "SaveFixture.h"
#include "save/GameSave.h"
#include "save/DamagedProfileList.h"
#include "save/PopupKeys.h"

using namespace Korvane;

namespace {

using GameSaveTest = SaveFixture;

// Reads the record through the key its profile names, past CurrentPlayData, so it shows what was
// really stored. The name has to be in the loaded list, because the result of Find is used
// unchecked.
std::shared_ptr<UserPlayData> StoredPlayData(const std::string& name) {
    return GameSave::LoadUserPlayData(GameSave::UserProfile.profiles.Find(name)->GetPlayDataFileName());
}

} // namespace

TEST_F(GameSaveTest, AnEmptyStoreHasNoProfiles) {
    EXPECT_TRUE(GameSave::LoadProfile());
    EXPECT_EQ(GameSave::UserProfile.profiles.Count(), 0u);
    EXPECT_EQ(GameSave::UserProfile.lastPlayedProfile, "");
    // With no profile chosen the load succeeds and leaves CurrentPlayData null, so callers cannot
    // take a true result as proof that there is play data.
    EXPECT_TRUE(GameSave::LoadCurrentUserPlayData());
    EXPECT_EQ(GameSave::CurrentPlayData, nullptr);
}

TEST_F(GameSaveTest, CreatingAProfileStoresItsStartingPlayData) {
    ASSERT_TRUE(GameSave::CreateNewProfile("Mina"));
    const ProfileInfo& info = Profile("Mina");
    EXPECT_NE(info.createdDate, 0);
    // A new profile is identified by its creation time; createdOrder matters just for records of
    // the older naming and stays 0.
    EXPECT_EQ(info.createdOrder, 0);
    EXPECT_EQ(info.playDate, 1u);
    EXPECT_EQ(info.spotProgress, 0);
    auto d = StoredPlayData("Mina");
    ASSERT_NE(d, nullptr);
    // The whole inventory is compared as a list, so an unexpected extra item fails the test as
    // well as a wrong count.
    std::vector<std::pair<int, int>> items;
    for (const auto& [id, count] : d->inventory.items) items.emplace_back(id, count);
    EXPECT_EQ(items, (std::vector<std::pair<int, int>>{{1, 20000}, {100, 600}, {200, 600}}));
    EXPECT_EQ(d->GetBlockLevel(PuzzleBlockType::Pickax), 1);
    EXPECT_EQ(d->spotProgress.Value(), 0);

    // The list was written, and a fresh start reads the same.
    const std::string list = Stored("GameProfile");
    GameSave::Reset();
    ASSERT_TRUE(GameSave::LoadProfile());
    EXPECT_TRUE(GameSave::UserProfile.profiles.ContainsKey("Mina"));

    // A taken name changes nothing.
    EXPECT_FALSE(GameSave::CreateNewProfile("Mina"));
    // Trimming comes before the check for a taken name, so the spaces do not make this a second
    // Mina.
    EXPECT_FALSE(GameSave::CreateNewProfile("  Mina "));
    EXPECT_EQ(Stored("GameProfile"), list);
    // The two keys are the list and Mina's play data. The refused attempts stored nothing, and
    // creating a profile writes no resume record.
    EXPECT_EQ(Store().Keys().size(), 2u);
}

TEST_F(GameSaveTest, ProfileNamesAreTrimmedAndCheckedBeforeUse) {
    // stored is the name after trimming, or nullopt where the name is refused. White space at the
    // ends, including the wide U+3000, is cut off, while a tab or line break inside refuses the
    // whole name.
    struct Case {
        const char* typed;
        std::optional<std::string> stored;
    } cases[] = {
        {"  Jun  ", "Jun"},
        {"\t하늘\u3000", "하늘"},
        {"a \"quoted\" name", "a \"quoted\" name"},
        {"../../etc/passwd", "../../etc/passwd"},
        {"😀🐉", "😀🐉"},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"tab\tinside", std::nullopt},
        {"new\nline", std::nullopt},
        {"\x7f", std::nullopt},
        {"\xC3\x28", std::nullopt},   // not UTF-8
        {"\xC0\xAF", std::nullopt},   // an overlong '/'
        {"abcdefghijklmnopqrstuvwx", "abcdefghijklmnopqrstuvwx"},  // 24: the cap
        {"abcdefghijklmnopqrstuvwxy", std::nullopt},
        {"가나다라마바사아자차카타파하가나다라마바사아자차", "가나다라마바사아자차카타파하가나다라마바사아자차"},
    };
    // The cap counts characters and not bytes: the last row has 24 Hangul syllables, 72 bytes in
    // UTF-8, and is accepted, while 25 Latin letters are refused. A name like "../../etc/passwd"
    // may pass because record keys are built from the creation time, not from the name.
    for (const Case& c : cases) {
        EXPECT_EQ(GameSave::ValidProfileName(c.typed), c.stored) << c.typed;
        // Creation has to agree with the check, and the profile is then found under the trimmed
        // name, not the typed one.
        EXPECT_EQ(GameSave::CreateNewProfile(c.typed), c.stored.has_value()) << c.typed;
        if (c.stored) {
            EXPECT_TRUE(GameSave::UserProfile.profiles.ContainsKey(*c.stored));
        }
    }
}

TEST_F(GameSaveTest, SavingCurrentPlayDataUpdatesTheSummary) {
    ASSERT_TRUE(GameSave::CreateNewProfile("Mina"));
    ASSERT_TRUE(GameSave::ChooseProfile("Mina"));
    ASSERT_TRUE(GameSave::LoadCurrentUserPlayData());
    ASSERT_NE(GameSave::CurrentPlayData, nullptr);
    // These two values live in the play data but are repeated in the list entry. The save has to
    // carry them over, from 0 to 2 and from 1 to 5.
    GameSave::CurrentPlayData->spotProgress = 2;
    GameSave::CurrentPlayData->playDate = 5u;
    GameSave::CurrentPlayData->RaiseBlockLevel(PuzzleBlockType::Shield);
    const auto before = Profile("Mina").lastPlayDate;
    ASSERT_TRUE(GameSave::SaveCurrentUserPlayData());

    // Forgetting everything in memory makes the checks below read what the save really stored.
    GameSave::Reset();
    ASSERT_TRUE(GameSave::LoadProfile());
    EXPECT_EQ(GameSave::UserProfile.lastPlayedProfile, "Mina");
    EXPECT_EQ(Profile("Mina").spotProgress, 2);
    EXPECT_EQ(Profile("Mina").playDate, 5u);
    EXPECT_GT(Profile("Mina").lastPlayDate, before);
    ASSERT_TRUE(GameSave::LoadCurrentUserPlayData());
    // The level started at 1 and was raised once.
    EXPECT_EQ(GameSave::CurrentPlayData->GetBlockLevel(PuzzleBlockType::Shield), 2);
}

TEST_F(GameSaveTest, MigrationMovesPlayAndResumeRecordsAndDeletesOldKeysLast) {
    // createdOrder 3 with createdDate 0 marks the older naming, so this profile's records are
    // looked up as "GamePlay_3" and "BattleSave_3".
    Store().Set("GameProfile",
                R"({"profiles":{"keyData":["Old"],"valueData":[{"createdOrder":3,"playDate":4,"spotProgress":2,"lastPlayDate":0,"createdDate":0}]},"lastPlayedProfile":"Old"})");
    Store().Set("GamePlay_3", R"({"playDate":{"v":4},"spotProgress":{"v":2},"cannonLevel":3})");
    Store().Set("BattleSave_3", R"({"room":7})");
    ASSERT_TRUE(GameSave::LoadProfile());
    ASSERT_TRUE(GameSave::LoadCurrentUserPlayData());
    ASSERT_NE(GameSave::CurrentPlayData, nullptr);
    // The older field cannonLevel is read as the level of Attack2.
    EXPECT_EQ(GameSave::CurrentPlayData->GetBlockLevel(PuzzleBlockType::Attack2), 3);

    // The play data is written under its new name; the old keys stay until the list naming the
    // new one is written, so a crash in between still finds the old record.
    ProfileInfo& info = Profile("Old");
    // The last argument holds back the writing of the list, which lets the test look at the state
    // between the two writes.
    ASSERT_TRUE(GameSave::SaveUserPlayData(info, *GameSave::CurrentPlayData, false));
    EXPECT_EQ(info.createdOrder, 0);
    // Migration gives the profile a creation time and sets its order to 0. Both of its keys change
    // with that, and info, being a reference, shows it at once.
    ASSERT_NE(info.createdDate, 0);
    const std::string playKey = "GamePlay_" + std::to_string(info.createdDate);
    const std::string battleKey = "BattleSave_" + std::to_string(info.createdDate);
    EXPECT_NE(Stored(playKey), "<absent>");
    // The resume record moves along with its text unchanged. Without the copy, an interrupted
    // expedition would be lost once the old key is deleted.
    EXPECT_EQ(Stored(battleKey), R"({"room":7})");
    EXPECT_NE(Stored("GamePlay_3"), "<absent>");
    EXPECT_NE(Stored("BattleSave_3"), "<absent>");

    // Writing the list is the step that commits the migration: from here the stored list names the
    // new keys, so the old ones can go.
    ASSERT_TRUE(GameSave::SaveProfile());
    EXPECT_EQ(Stored("GamePlay_3"), "<absent>");
    EXPECT_EQ(Stored("BattleSave_3"), "<absent>");
    GameSave::Reset();
    ASSERT_TRUE(GameSave::LoadProfile());
    ASSERT_TRUE(GameSave::LoadCurrentUserPlayData());
    EXPECT_EQ(GameSave::CurrentPlayData->GetBlockLevel(PuzzleBlockType::Attack2), 3);
    EXPECT_EQ(GameSave::UserProfile.profiles.Find("Old")->GetBattleDataFileName(), battleKey);
}

TEST_F(GameSaveTest, ADamagedRecordIsFlaggedAndBlocksNoOneElse) {
    ASSERT_TRUE(GameSave::CreateNewProfile("Good"));
    ASSERT_TRUE(GameSave::CreateNewProfile("Broken"));
    const std::string brokenKey = Profile("Broken").GetPlayDataFileName();
    Store().Set(brokenKey, R"({"playDate":)");
    ASSERT_TRUE(GameSave::ChooseProfile("Good"));
    ASSERT_TRUE(GameSave::LoadCurrentUserPlayData());
    GameSave::CurrentPlayData->IncreaseItem(1, 5, true);
    EXPECT_TRUE(GameSave::SaveCurrentUserPlayData()); // the list is still written
    // Broken has been neither chosen nor loaded at this point, so its flag was set while other
    // work was done and did not make that work fail.
    EXPECT_TRUE(Profile("Broken").damaged);
    EXPECT_FALSE(Profile("Good").damaged);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, brokenKey));
    EXPECT_EQ(Stored(brokenKey), R"({"playDate":)"); // kept for repair, never overwritten

    // Choosing the damaged profile gives no play data (the title then shows "System/SaveFileError").
    ASSERT_TRUE(GameSave::ChooseProfile("Broken"));
    EXPECT_FALSE(GameSave::LoadCurrentUserPlayData());
    EXPECT_EQ(GameSave::CurrentPlayData, nullptr);
    // A profile is chosen but there is no play data to write, so the save reports failure and
    // leaves the damaged text as it is.
    EXPECT_FALSE(GameSave::SaveCurrentUserPlayData());
    EXPECT_EQ(Stored(brokenKey), R"({"playDate":)");

    GameSave::Reset();
    ASSERT_TRUE(GameSave::LoadProfile());
    EXPECT_EQ(StoredPlayData("Good")->GetItemCount(1), 20005);
}

TEST_F(GameSaveTest, ADamagedProfileListIsKeptAside) {
    Store().Set("GameProfile", R"({"profiles":{"keyData":["A"],)");
    // The result is false even though the text has been put aside: callers have to learn that the
    // list did not load, and the profiles in memory are empty.
    EXPECT_FALSE(GameSave::LoadProfile());
    EXPECT_EQ(GameSave::UserProfile.profiles.Count(), 0u);
    EXPECT_EQ(Stored(GameSave::DamagedProfileKey), R"({"profiles":{"keyData":["A"],)");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "profile list"));
    // The same damage again keeps one copy; another damage later never replaces the first.
    EXPECT_FALSE(GameSave::LoadProfile());
    Store().Set("GameProfile", "{ other");
    EXPECT_FALSE(GameSave::LoadProfile());
    EXPECT_EQ(Stored(GameSave::DamagedProfileKey), R"({"profiles":{"keyData":["A"],)");
    EXPECT_EQ(Stored(GameSave::DamagedProfileKey + "_2"), "{ other");
    // Had the repeated load above stored a second copy of the first damage, "{ other" would have
    // landed under "_3" instead of "_2".
    EXPECT_EQ(Stored(GameSave::DamagedProfileKey + "_3"), "<absent>");
}

TEST_F(GameSaveTest, ADamagedProfileListIsRebuiltFromTheRecordsThatRead) {
    ASSERT_TRUE(GameSave::CreateNewProfile("Mina"));
    ASSERT_TRUE(GameSave::CreateNewProfile("Joon"));
    ASSERT_TRUE(GameSave::ChooseProfile("Mina"));
    ASSERT_TRUE(GameSave::LoadCurrentUserPlayData());
    GameSave::CurrentPlayData->IncreaseItem(1, 7, true);
    ASSERT_TRUE(GameSave::SaveCurrentUserPlayData());
    const std::string minaKey = Profile("Mina").GetPlayDataFileName();
    const std::string joonKey = Profile("Joon").GetPlayDataFileName();
    // Beside them: an older-named record, a damaged one, and keys that only look alike.
    Store().Set("GamePlay_3", R"({"cannonLevel":4})");
    Store().Set("GamePlay_9", "{ broken");
    Store().Set(GameSave::CloudBackupPrefix + minaKey, "{}");
    // A record key is "GamePlay_" followed by a number in its plain form. Leading zeros, letters,
    // or a backup prefix in front keep a key out of the rebuilt list.
    Store().Set("GamePlay_007", "{}");
    Store().Set("GamePlay_x", "{}");
    // The list breaks off after a name and before any creation data, so no name can be tied to a
    // record and each recovered profile gets a numbered one.
    Store().Set("GameProfile", R"({"profiles":{"keyData":["Mina",)");

    GameSave::Reset();
    EXPECT_FALSE(GameSave::LoadProfile());
    EXPECT_EQ(Stored(GameSave::DamagedProfileKey), R"({"profiles":{"keyData":["Mina",)");
    std::vector<std::string> keys;
    for (const auto& [name, info] : GameSave::UserProfile.profiles) keys.push_back(info.GetPlayDataFileName());
    // Both sides are sorted because the test does not depend on the order in which records are
    // recovered.
    std::sort(keys.begin(), keys.end());
    std::vector<std::string> expected{minaKey, joonKey, "GamePlay_3"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected);
    EXPECT_TRUE(GameSave::UserProfile.profiles.ContainsKey("복구된 프로필 1"));
    EXPECT_TRUE(GameSave::UserProfile.profiles.ContainsKey("복구된 프로필 3"));
    // GamePlay_9 cannot be read, so it gets no profile, but its text stays in the store.
    EXPECT_EQ(Stored("GamePlay_9"), "{ broken") << "nothing is deleted";
    // Taking the notices also empties them, so the later check finds none unless the second load
    // raised a new one.
    const auto notices = Save::SaveStatus::TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_STREQ(notices[0].key, Save::PopupKeys::ProfileListRecovered);
    // The three recovered records are Mina's, Joon's and GamePlay_3.
    EXPECT_EQ(notices[0].arg, "3");

    // The rebuilt list is stored, and a recovered profile plays its own record.
    GameSave::Reset();
    ASSERT_TRUE(GameSave::LoadProfile());
    EXPECT_EQ(GameSave::UserProfile.profiles.Count(), 3u);
    std::string recoveredMina;
    // The number a recovered profile was given is not assumed. Mina's is found by the key of her
    // record.
    for (const auto& [name, info] : GameSave::UserProfile.profiles)
        if (info.GetPlayDataFileName() == minaKey) recoveredMina = name;
    ASSERT_TRUE(GameSave::ChooseProfile(recoveredMina));
    ASSERT_TRUE(GameSave::LoadCurrentUserPlayData());
    // 20000 starting coins plus the 7 saved before the list was damaged.
    EXPECT_EQ(GameSave::CurrentPlayData->GetItemCount(1), 20007);
    EXPECT_TRUE(Save::SaveStatus::TakeNotices().empty());
}

TEST_F(GameSaveTest, ADamagedListStillGivesTheNamesItPairsWithARecord) {
    using Save::DamagedProfileList;
    using Names = std::map<std::string, std::string>;
    // expected maps a play data key to the profile name. A name counts when its entry in valueData
    // is complete: in the first row A pairs with createdDate 5, while B's entry is cut off and
    // gives nothing. Lists outside "profiles", such as the one holding X, are passed over.
    const struct {
        const char* text;
        Names expected;
    } cases[] = {
        {R"({"profiles":{"keyData":["A","B"],"valueData":[{"createdOrder":0,"createdDate":5},{"createdOrder":3,)", {{"GamePlay_5", "A"}}},
        {R"({"profiles":{"keyData":["A","B"],"valueData":[{"createdDate":5},{"createdOrder":3}]},"lastPlayedProfile":"A"} trailing)",
         {{"GamePlay_5", "A"}, {"GamePlay_3", "B"}}},
        {R"({"profiles":{"keyData":["A",)", {}},
        {R"({"lastPlayedProfile":"A","other":{"keyData":["X"],"valueData":[{"createdDate":5}]},"profiles":{"keyData":["B"],"valueData":[{"createdDate":6}]})",
         {{"GamePlay_6", "B"}}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(DamagedProfileList::NamesByPlayDataKey(c.text), c.expected) << c.text;

    // The list is rebuilt with the names it still gives; the rest get new ones.
    Store().Set("GamePlay_5", "{}");
    Store().Set("GamePlay_7", "{}");
    // The first case ties A to GamePlay_5 and leaves GamePlay_7 without a name, so one load shows
    // both a kept name and a numbered one.
    Store().Set("GameProfile", cases[0].text);
    EXPECT_FALSE(GameSave::LoadProfile());
    EXPECT_EQ(Profile("A").GetPlayDataFileName(), "GamePlay_5");
    EXPECT_EQ(Profile("복구된 프로필 1").GetPlayDataFileName(), "GamePlay_7");
}

TEST_F(GameSaveTest, AnUnknownLastPlayedProfileMeansNoneIsChosen) {
    ASSERT_TRUE(GameSave::CreateNewProfile("Mina"));
    GameSave::UserProfile.lastPlayedProfile = "Gone";
    // Saving writes the unknown name as it is; it is the load below that clears it.
    ASSERT_TRUE(GameSave::SaveProfile());
    GameSave::Reset();
    ASSERT_TRUE(GameSave::LoadProfile());
    EXPECT_EQ(GameSave::UserProfile.lastPlayedProfile, "");
    EXPECT_FALSE(GameSave::HasCurrentProfile());
    EXPECT_TRUE(GameSave::LoadCurrentUserPlayData());
    EXPECT_EQ(GameSave::CurrentPlayData, nullptr);

    // Set after the load, the name escapes that clearing. The lookup itself then has to answer
    // with null and an error line.
    GameSave::UserProfile.lastPlayedProfile = "Gone";
    EXPECT_EQ(GameSave::CurrentUserProfile(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "존재하지 않는 프로필 이름입니다 : Gone"));
}

TEST_F(GameSaveTest, DeletingAProfileRemovesItsRecordsAndPicksTheNextOne) {
    ASSERT_TRUE(GameSave::CreateNewProfile("A"));
    ASSERT_TRUE(GameSave::CreateNewProfile("B"));
    ASSERT_TRUE(GameSave::CreateNewProfile("C"));
    ASSERT_TRUE(GameSave::ChooseProfile("B"));
    // A copy, not a reference: the entry leaves the list with DeleteProfile, and its key names are
    // still needed for the checks afterwards.
    const ProfileInfo b = Profile("B");
    Store().Set(b.GetBattleDataFileName(), R"({"room":1})");

    ASSERT_TRUE(GameSave::DeleteProfile("B"));
    // B was the chosen profile, so another one takes its place, here A.
    EXPECT_EQ(GameSave::UserProfile.lastPlayedProfile, "A");
    EXPECT_EQ(Stored(b.GetPlayDataFileName()), "<absent>");
    EXPECT_EQ(Stored(b.GetBattleDataFileName()), "<absent>");
    EXPECT_FALSE(GameSave::DeleteProfile("B"));

    ASSERT_TRUE(GameSave::ChooseProfile("C"));
    ASSERT_TRUE(GameSave::DeleteProfile("A"));
    // A was not the chosen profile, so deleting it leaves the choice alone.
    EXPECT_EQ(GameSave::UserProfile.lastPlayedProfile, "C");
    ASSERT_TRUE(GameSave::DeleteProfile("C"));
    EXPECT_EQ(GameSave::UserProfile.lastPlayedProfile, "");
    // Nothing of the three profiles remains. The list itself stays stored even with no profile in
    // it.
    EXPECT_EQ(Store().Keys(), std::vector<std::string>{"GameProfile"});
}

TEST_F(GameSaveTest, AbsentPlayDataDependsOnTheBackEnd) {
    // A profile whose record is missing: the device store reads it as a new play data, the
    // development folder as none.
    struct DeviceLike : Engine::MemoryPreferenceBackend {
        // Tells the save code to read a missing key as an empty record rather than as no record.
        bool ReadsAbsentAsEmpty() const override { return true; }
    };
    // Each turn installs a fresh backend and resets memory, so the second starts from nothing.
    for (bool device : {true, false}) {
        if (device) Engine::Preferences::SetBackend(std::make_unique<DeviceLike>());
        else Engine::Preferences::SetBackend(nullptr);
        GameSave::Reset();
        // The entry leads to "GamePlay_99", and no such record is stored.
        Store().Set("GameProfile",
                    R"({"profiles":{"keyData":["A"],"valueData":[{"createdDate":99}]},"lastPlayedProfile":"A"})");
        ASSERT_TRUE(GameSave::LoadProfile());
        // True on both back ends: a missing record is not a damaged one. They differ in whether
        // there is play data afterwards.
        EXPECT_TRUE(GameSave::LoadCurrentUserPlayData());
        EXPECT_EQ(GameSave::CurrentPlayData != nullptr, device);
        if (device) {
            // 0 coins and not 20000: a record read as empty gives bare default data, without the
            // items that creating a profile hands out.
            EXPECT_EQ(GameSave::CurrentPlayData->GetItemCount(1), 0);
        }
    }
}

TEST_F(GameSaveTest, ProfilesMadeInOneClockTickStillGetTheirOwnRecords) {
    // A clock standing still gives both profiles the same time. Keys are built from createdDate,
    // so without a correction B's play data would overwrite A's.
    Save::FileTime::SetClock([] { return std::int64_t{134116992000000000}; });
    ASSERT_TRUE(GameSave::CreateNewProfile("A"));
    ASSERT_TRUE(GameSave::CreateNewProfile("B"));
    EXPECT_NE(Profile("A").GetPlayDataFileName(), Profile("B").GetPlayDataFileName());
}

TEST_F(GameSaveTest, AStoredValueThatCannotBeReadIsDamagedNotAbsent) {
    // A device store whose value for one key fails its check.
    struct Failing : Engine::MemoryPreferenceBackend {
        std::string damagedKey;
        // With this answer a missing record loads as default data and reports success, so a
        // damaged record mistaken for a missing one would show up as a true result below.
        bool ReadsAbsentAsEmpty() const override { return true; }
        Engine::PreferenceRead Read(std::string_view key, std::string& value) override {
            if (key == damagedKey) return Engine::PreferenceRead::Damaged;
            return MemoryPreferenceBackend::Read(key, value);
        }
    };
    auto owned = std::make_unique<Failing>();
    Failing& store = *owned;
    Engine::Preferences::SetBackend(std::move(owned));
    ASSERT_TRUE(GameSave::CreateNewProfile("A"));
    ASSERT_TRUE(GameSave::ChooseProfile("A"));
    // Set after the profile is made and chosen, so a real record lies behind the failing read.
    store.damagedKey = Profile("A").GetPlayDataFileName();
    // Not a fresh default play data that the next save would write over the real one.
    EXPECT_FALSE(GameSave::LoadCurrentUserPlayData());
    EXPECT_EQ(GameSave::CurrentPlayData, nullptr);
    EXPECT_TRUE(Profile("A").damaged);

    // The list is now the unreadable key. It has to report failure too, rather than look like a
    // device without profiles.
    store.damagedKey = "GameProfile";
    GameSave::Reset();
    EXPECT_FALSE(GameSave::LoadProfile());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "profile list cannot be read"));
}

TEST_F(GameSaveTest, AKeyAnotherProfileStillNamesIsNeverDeleted) {
    // Two profiles of the oldest naming share "GamePlay_0"; migrating one must leave the other's record.
    Store().Set("GameProfile", R"({"profiles":{"keyData":["A","B"],"valueData":[{},{}]},"lastPlayedProfile":"A"})");
    Store().Set("GamePlay_0", R"({"cannonLevel":5})");
    ASSERT_TRUE(GameSave::LoadProfile());
    ASSERT_TRUE(GameSave::LoadCurrentUserPlayData());
    // This save migrates A to a key of its own and writes the list. The old key would normally go
    // at that point, but B's entry still leads to it.
    ASSERT_TRUE(GameSave::SaveCurrentUserPlayData());
    EXPECT_NE(Profile("A").createdDate, 0);
    EXPECT_EQ(Stored("GamePlay_0"), R"({"cannonLevel":5})");
    ASSERT_TRUE(GameSave::ChooseProfile("B"));
    ASSERT_TRUE(GameSave::LoadCurrentUserPlayData());
    // B still reads level 5 from the shared record, although A has already moved away from it.
    EXPECT_EQ(GameSave::CurrentPlayData->GetBlockLevel(PuzzleBlockType::Attack2), 5);
    ASSERT_TRUE(GameSave::SaveCurrentUserPlayData());
    EXPECT_EQ(Stored("GamePlay_0"), "<absent>"); // now no one names it
    // Each profile got its own creation time on migrating, so the two no longer share a record.
    EXPECT_NE(Profile("A").GetPlayDataFileName(), Profile("B").GetPlayDataFileName());
}
