// Save records under hostile input and a store that fails: values a field cannot hold, records
// that would not read back, counts at the top of their range, failed saves after progress,
// leftovers of a creation a full disk cut short, very large records, and format versions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RecordingPopups.h"
#include "SaveFixture.h"
#include "save/PopupKeys.h"
#include "save/ProfileActions.h"
#include "save/RecordFormat.h"

using namespace Korvane;
namespace Keys = Save::PopupKeys;

namespace {

// A store that can be told to refuse every write (a full disk): sets and deletes fail.
struct FullDisk : Engine::MemoryPreferenceBackend {
    bool full = false;
    std::string refusedKey; // only this key, when set
    bool Refuses(std::string_view key) const { return full && (refusedKey.empty() || key == refusedKey); }
    bool Set(std::string_view key, std::string_view value) override {
        return !Refuses(key) && MemoryPreferenceBackend::Set(key, value);
    }
    bool Delete(std::string_view key) override { return !full && MemoryPreferenceBackend::Delete(key); }
};

class HostileSaveTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        auto owned = std::make_unique<FullDisk>();
        disk = owned.get();
        Engine::Preferences::SetBackend(std::move(owned));
    }
    void StartProfile(const std::string& name) {
        ASSERT_TRUE(GameSave::CreateNewProfile(name));
        ASSERT_TRUE(GameSave::ChooseProfile(name));
        ASSERT_TRUE(GameSave::LoadCurrentUserPlayData());
    }
    std::string RecordKey(const std::string& name) { return Profile(name).GetPlayDataFileName(); }
    static std::vector<std::string> NoticeKeys() {
        std::vector<std::string> keys;
        for (const auto& n : Save::SaveStatus::TakeNotices()) keys.push_back(n.key);
        return keys;
    }

    FullDisk* disk = nullptr;
};

} // namespace

TEST_F(HostileSaveTest, ARecordWithAFloatBeyondItsRangeIsRefusedAndNeverWrittenOver) {
    StartProfile("Mina");
    const std::string key = RecordKey("Mina");
    const std::string hostile = R"({"monsterBook":{"recordSave":{"keyData":[1],"valueData":[{"minSize":1e39}]}}})";
    ASSERT_TRUE(Store().Set(key, hostile));
    GameSave::Reset();
    ASSERT_TRUE(GameSave::LoadProfile());
    // Before: read as infinity, written back as null, and every later start called it damaged.
    EXPECT_FALSE(GameSave::LoadCurrentUserPlayData());
    EXPECT_TRUE(Profile("Mina").damaged);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "minSize: number beyond the range"));
    EXPECT_FALSE(GameSave::SaveCurrentUserPlayData());
    EXPECT_EQ(Stored(key), hostile);
}

TEST_F(HostileSaveTest, ARecordThatWouldNotReadBackIsNotWritten) {
    StartProfile("Mina");
    const std::string key = RecordKey("Mina");
    const std::string before = Stored(key);
    GameSave::CurrentPlayData->monsterBook.GetOrCreateRecord(12).minSize = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(GameSave::SaveCurrentUserPlayData());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "would not read back as written"));
    EXPECT_EQ(Stored(key), before);
    GameSave::CurrentPlayData->monsterBook.GetOrCreateRecord(12).minSize = 0.5f;
    EXPECT_TRUE(GameSave::SaveCurrentUserPlayData());
    EXPECT_NE(Stored(key), before);
}

TEST_F(HostileSaveTest, ACoinCountAtTheTopStaysThereAndReloads) {
    StartProfile("Mina");
    auto& play = *GameSave::CurrentPlayData;
    play.IncreaseItem(Inventory::Item_Coin, 2147483600 - play.GetItemCount(Inventory::Item_Coin), true);
    play.IncreaseItem(Inventory::Item_Coin, 100, true); // before: wrapped to a negative count
    EXPECT_EQ(play.GetItemCount(Inventory::Item_Coin), std::numeric_limits<int>::max());
    ASSERT_TRUE(GameSave::SaveCurrentUserPlayData());
    EXPECT_EQ(GameSave::LoadUserPlayData(RecordKey("Mina"))->GetItemCount(Inventory::Item_Coin),
              std::numeric_limits<int>::max());
}

TEST_F(HostileSaveTest, ALevelUpTheStoreDidNotKeepIsUndoneAndTold) {
    StartProfile("Mina");
    auto& play = *GameSave::CurrentPlayData;
    BlockLevel row;
    row.level = 1;
    row.itemId_01 = Inventory::Item_Coin, row.itemCount_01 = 500;
    HPLevel hpRow;
    hpRow.level = 1;
    hpRow.itemId_01 = Inventory::Item_Stone, hpRow.itemCount_01 = 600; // every stone: the id leaves the inventory
    disk->full = true;
    EXPECT_FALSE(play.BlockLevelUp(PuzzleBlockType::Shield, row)); // before: true, and lost at the next start
    EXPECT_FALSE(play.MaxHpLevelUp(hpRow));
    EXPECT_EQ(play.GetBlockLevel(PuzzleBlockType::Shield), 1);
    EXPECT_EQ(play.GetMaxHPLevel(), 1);
    EXPECT_EQ(play.GetItemCount(Inventory::Item_Coin), 20000);
    EXPECT_EQ(play.GetItemCount(Inventory::Item_Stone), 600);
    EXPECT_EQ(NoticeKeys(), (std::vector<std::string>{Keys::SaveWriteFail, Keys::SaveWriteFail}));
    disk->full = false;
    EXPECT_TRUE(play.BlockLevelUp(PuzzleBlockType::Shield, row));
    EXPECT_EQ(GameSave::LoadUserPlayData(RecordKey("Mina"))->GetBlockLevel(PuzzleBlockType::Shield), 2);
}

TEST_F(HostileSaveTest, AStartTheStoreDidNotKeepIsRefusedWithAPopup) {
    StartProfile("Mina");
    RecordingPopups popups;
    Save::ProfileActions actions{popups};
    disk->full = true;
    EXPECT_FALSE(actions.Start()); // before: started on progress the next start would not have
    EXPECT_EQ(popups.shown, std::vector<std::string>{Keys::SaveWriteFail});
    EXPECT_EQ(GameSave::CurrentPlayData->spotProgress.Value(), 0);
    disk->full = false;
    EXPECT_TRUE(actions.Start());
    EXPECT_EQ(GameSave::LoadUserPlayData(RecordKey("Mina"))->spotProgress.Value(), 1);
}

TEST_F(HostileSaveTest, ACreationAFullDiskCutShortLeavesNoProfileForARecoveryToFind) {
    StartProfile("Mina");
    disk->full = true;
    disk->refusedKey = UserProfile::SaveFileName; // the record is written, the list is not, nor any deletion
    EXPECT_FALSE(GameSave::CreateNewProfile("Jun"));
    EXPECT_EQ(Store().Keys().size(), 3u); // the list, Mina's record, Jun's orphan

    // In the same run, the next list written takes the orphan along.
    disk->full = false;
    ASSERT_TRUE(GameSave::ChooseProfile("Mina"));
    EXPECT_EQ(Store().Keys().size(), 2u);

    // Cut short again, and the run ends: the next run's first list written takes it along, so a
    // later list recovery rebuilds from Mina's record alone (before: "복구된 프로필" for the orphan too).
    disk->full = true;
    EXPECT_FALSE(GameSave::CreateNewProfile("Jun"));
    disk->full = false;
    EXPECT_EQ(Store().Keys().size(), 3u);
    GameSave::Reset();
    ASSERT_TRUE(GameSave::LoadProfile());
    ASSERT_TRUE(GameSave::ChooseProfile("Mina"));
    EXPECT_EQ(Store().Keys().size(), 2u);
    ASSERT_TRUE(Store().Set(UserProfile::SaveFileName, "{ damaged"));
    GameSave::Reset();
    EXPECT_FALSE(GameSave::LoadProfile());
    EXPECT_EQ(GameSave::UserProfile.profiles.Count(), 1u);
}

TEST_F(HostileSaveTest, ARecordNoProfileNamesIsKeptWhenItHoldsProgress) {
    StartProfile("Mina");
    Store().Set("GamePlay_5", R"({"cannonLevel":4})"); // an older record the list forgot
    const std::string untouched = Stored(RecordKey("Mina"));
    Store().Set("GamePlay_6", untouched); // as a creation first writes it
    GameSave::Reset();
    ASSERT_TRUE(GameSave::LoadProfile());
    ASSERT_TRUE(GameSave::ChooseProfile("Mina"));
    EXPECT_EQ(Stored("GamePlay_5"), R"({"cannonLevel":4})");
    EXPECT_EQ(Stored("GamePlay_6"), "<absent>");
}

TEST_F(HostileSaveTest, AVeryLargeRecordStillLoads) {
    // 200,000 inventory entries (2 MB); before, rebuilding the dictionary searched it once per key.
    std::string keys, values;
    for (int i = 0; i < 200000; ++i) {
        if (i) keys += ',';
        keys += std::to_string(i + 1000);
        values += (i ? ",1" : "1");
    }
    const std::string text = R"({"inventory":{"itemSave":{"keyData":[)" + keys + R"(],"valueData":[)" + values + "]}}}";
    std::string error;
    auto record = GameSave::LoadFromJson<UserPlayData>(text, error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(record->inventory.ItemCount(), 200000);
    EXPECT_EQ(record->GetItemCount(200999), 1);
}

TEST_F(HostileSaveTest, StoredRecordsLeadWithTheirFormatVersionAndOlderOnesStillLoad) {
    StartProfile("Mina");
    for (const std::string& key : {std::string(UserProfile::SaveFileName), RecordKey("Mina")}) {
        const Engine::Json stored = Engine::Json::parse(Stored(key));
        EXPECT_EQ(stored.begin().key(), Save::RecordFormat::VersionKey) << key;
        EXPECT_EQ(stored.begin().value(), 1) << key;
    }
    struct Case {
        const char* text;
        bool loads;
        const char* error;
    };
    for (const Case& c : {Case{R"({"cannonLevel":4})", true, ""},                       // version 0: no key
                          Case{R"({"formatVersion":0,"cannonLevel":4})", true, ""},
                          Case{R"({"formatVersion":1,"cannonLevel":4})", true, ""},
                          Case{R"({"formatVersion":2,"cannonLevel":4})", false, "newer than this game's 1"},
                          Case{R"({"formatVersion":"1","cannonLevel":4})", false, "formatVersion: expected"},
                          Case{R"({"formatVersion":-1})", false, "formatVersion: expected"}}) {
        std::string error;
        auto record = GameSave::LoadFromJson<UserPlayData>(std::string(c.text), error);
        EXPECT_EQ(record.has_value(), c.loads) << c.text;
        if (record) EXPECT_EQ(record->cannonLevel, 4) << c.text;
        else EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(HostileSaveTest, MigrationsRunInOrderFromTheRecordsOwnVersion) {
    std::vector<int> ran;
    const std::vector<Save::RecordMigration> steps = {
        [&](Engine::Json& r, std::string&) { ran.push_back(0); r["level"] = r.value("lvl", 0); r.erase("lvl"); return true; },
        [&](Engine::Json& r, std::string&) { ran.push_back(1); r["level"] = r["level"].get<int>() * 10; return true; },
        [&](Engine::Json&, std::string& e) { ran.push_back(2); e = "no way forward"; return false; },
    };
    struct Case {
        const char* text;
        int current;
        std::vector<int> ran;
        int level; // -1: refused
    };
    for (const Case& c : {Case{R"({"lvl":3})", 2, {0, 1}, 30}, Case{R"({"formatVersion":1,"level":3})", 2, {1}, 30},
                          Case{R"({"formatVersion":2,"level":3})", 2, {}, 3}, Case{R"({"level":3})", 3, {0, 1, 2}, -1},
                          Case{R"({"formatVersion":1,"level":3})", 5, {1, 2}, -1}}) {
        ran.clear();
        Engine::Json record = Engine::Json::parse(c.text);
        std::string error;
        const bool ok = Save::RecordFormat::Upgrade(record, c.current, steps, error);
        EXPECT_EQ(ran, c.ran) << c.text;
        EXPECT_EQ(ok, c.level >= 0) << c.text << " " << error;
        if (ok) {
            EXPECT_EQ(record["level"], c.level) << c.text;
            EXPECT_FALSE(record.contains(Save::RecordFormat::VersionKey));
        }
    }
}
