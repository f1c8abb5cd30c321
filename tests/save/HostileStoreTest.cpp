// The stores on real files under damage: a database whose index page is broken, a database gone
// while its key stayed, FIFOs where files belong, repeated damage, file names no key makes.
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

#include <sqlite3.h>

#include "SaveFixture.h"
#include "TempFolder.h"
#include "engine/AtomicFile.h"
#include "engine/FilePreferenceBackend.h"
#include "engine/KeyFileName.h"
#include "engine/SqlitePreferenceBackend.h"
#include "save/PopupKeys.h"

using namespace Korvane;
using Engine::FilePreferenceBackend;
using Engine::SqlitePreferenceBackend;
namespace fs = std::filesystem;

namespace {

class HostileStoreTest : public SaveFixture {
protected:
    fs::path Folder() const { return temp.Path() / "korvane"; }
    fs::path Database() const { return Folder() / SqlitePreferenceBackend::DatabaseFileName; }

    // A store with a few profiles, closed again.
    void MakeStore(int profiles) {
        Engine::Preferences::SetBackend(std::make_unique<SqlitePreferenceBackend>(Folder()));
        for (int i = 0; i < profiles; ++i) {
            std::string name = std::to_string(i);
            name.insert(name.begin(), 'P');
            ASSERT_TRUE(GameSave::CreateNewProfile(name));
        }
        records = Store().Keys();
        Engine::Preferences::SetBackend(nullptr);
        GameSave::Reset();
    }
    // Zeroes 64 bytes `fromEnd` bytes before the end of the root page of `name` (where its cells
    // are), as disk damage would.
    void BreakRootPage(const std::string& name, int fromEnd) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Database().c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name=?1", -1, &s, nullptr), SQLITE_OK);
        sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
        const int root = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &s, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
        const int pageSize = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        sqlite3_close(db);
        std::fstream file(Database(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(root - 1) * pageSize + pageSize - fromEnd);
        const std::string zeros(64, '\0');
        file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    }
    static std::vector<std::string> NoticeKeys() {
        std::vector<std::string> keys;
        for (const auto& n : Save::SaveStatus::TakeNotices()) keys.push_back(n.key);
        return keys;
    }

    TempFolder temp;
    std::vector<std::string> records;
};

} // namespace

TEST_F(HostileStoreTest, ABrokenIndexIsFoundAtOpenCopiedAsideAndRebuiltWithEveryRecord) {
    MakeStore(8);
    BreakRootPage("sqlite_autoindex_prefs_1", 97);
    Engine::Preferences::SetBackend(std::make_unique<SqlitePreferenceBackend>(Folder()));
    // Before: reads through the index answered "absent" and every profile disappeared unsaid.
    ASSERT_TRUE(GameSave::LoadProfile());
    EXPECT_EQ(GameSave::UserProfile.profiles.Count(), 8u);
    EXPECT_EQ(Store().Keys(), records);
    for (const auto& [name, info] : GameSave::UserProfile.profiles)
        EXPECT_NE(GameSave::LoadUserPlayData(info.GetPlayDataFileName()), nullptr) << name;
    const auto notices = Save::SaveStatus::TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].key, std::string(Save::PopupKeys::SaveStoreRepaired));
    EXPECT_EQ(notices[0].arg, "korvane.db.damaged-1"); // the copy, in the save folder
    EXPECT_TRUE(fs::exists(Database().string() + ".damaged-1"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "fails its check"));

    // The rebuilt database takes writes and passes its own check at the next open.
    ASSERT_TRUE(GameSave::CreateNewProfile("New"));
    Engine::Preferences::SetBackend(nullptr);
    Engine::Preferences::SetBackend(std::make_unique<SqlitePreferenceBackend>(Folder()));
    GameSave::Reset();
    ASSERT_TRUE(GameSave::LoadProfile());
    EXPECT_EQ(GameSave::UserProfile.profiles.Count(), 9u);
    EXPECT_TRUE(NoticeKeys().empty());
    EXPECT_FALSE(fs::exists(Database().string() + ".damaged-2"));
}

TEST_F(HostileStoreTest, ARowTheRebuildCouldNotReadIsDamagedNeverAbsent) {
    MakeStore(12);
    BreakRootPage("prefs", 64); // the table itself this time: some rows are beyond reading
    SqlitePreferenceBackend store(Folder());
    ASSERT_TRUE(store.IsOpen());
    int damaged = 0;
    for (const std::string& key : records) {
        std::string value;
        const auto read = store.Read(key, value);
        EXPECT_NE(read, Engine::PreferenceRead::Absent) << key; // before: absent, read as a fresh default
        damaged += read == Engine::PreferenceRead::Damaged;
    }
    EXPECT_GT(damaged, 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "did not survive the rebuild"));
    // Deleting one forgets it for good; a new value replaces it.
    const std::string& lost = *std::find_if(records.begin(), records.end(), [&](const std::string& key) {
        std::string value;
        return store.Read(key, value) == Engine::PreferenceRead::Damaged;
    });
    std::string value;
    EXPECT_TRUE(store.Delete(lost));
    EXPECT_EQ(store.Read(lost, value), Engine::PreferenceRead::Absent);
}

TEST_F(HostileStoreTest, ADatabaseGoneOrEmptiedWhileItsKeyStayedIsSaid) {
    for (const char* how : {"deleted", "emptied"}) {
        MakeStore(1);
        if (std::string(how) == "deleted") {
            for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(Database().string() + suffix);
        } else {
            for (const char* suffix : {"-wal", "-shm"}) fs::remove(Database().string() + suffix);
            std::ofstream(Database(), std::ios::trunc);
        }
        Engine::Preferences::SetBackend(std::make_unique<SqlitePreferenceBackend>(Folder()));
        GameSave::LoadProfile();
        EXPECT_EQ(GameSave::UserProfile.profiles.Count(), 0u) << how;
        // Before: a plain first start, with no word that the profiles are gone.
        EXPECT_EQ(NoticeKeys(), std::vector<std::string>{Save::PopupKeys::SavesMissing}) << how;
        EXPECT_TRUE(fs::exists(Folder() / SqlitePreferenceBackend::KeyFileName)) << how;
        Engine::Preferences::SetBackend(nullptr);
        fs::remove_all(Folder());
    }
    // A first start proper says nothing.
    Engine::Preferences::SetBackend(std::make_unique<SqlitePreferenceBackend>(Folder()));
    GameSave::LoadProfile();
    EXPECT_TRUE(NoticeKeys().empty());
}

TEST_F(HostileStoreTest, AKeyFileOrARecordFileThatIsAFifoIsDamagedAndNothingWaits) {
    MakeStore(1);
    const fs::path key = Folder() / SqlitePreferenceBackend::KeyFileName;
    fs::rename(key, temp.Path() / "key.real");
    ASSERT_EQ(::mkfifo(key.c_str(), 0600), 0);
    SqlitePreferenceBackend device(Folder()); // before: blocked for ever opening the FIFO
    EXPECT_FALSE(device.IsOpen());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "is damaged"));

    const fs::path dev = temp.Path() / "GameSave";
    FilePreferenceBackend files(dev);
    ASSERT_EQ(::mkfifo((dev / "GameProfile").c_str(), 0600), 0);
    std::string value;
    EXPECT_EQ(files.Read("GameProfile", value), Engine::PreferenceRead::Damaged);
}

TEST_F(HostileStoreTest, EachDamagedCopyOfAFileIsKeptUnderItsOwnName) {
    const fs::path dev = temp.Path() / "GameSave";
    FilePreferenceBackend files(dev);
    std::string value;
    for (const char* content : {"first", "second", "third"}) {
        fs::create_directory(dev / "GameProfile"); // exists, is no readable file
        std::ofstream(dev / "GameProfile" / "inside") << content;
        ASSERT_EQ(files.Read("GameProfile", value), Engine::PreferenceRead::Damaged);
        ASSERT_TRUE(files.Set("GameProfile", "{}"));
        ASSERT_TRUE(fs::remove(dev / "GameProfile"));
    }
    // Before: the second renamed over the first.
    EXPECT_EQ(Engine::AtomicFile::Read(dev / "GameProfile.damaged" / "inside"), "first");
    EXPECT_EQ(Engine::AtomicFile::Read(dev / "GameProfile.damaged2" / "inside"), "second");
    EXPECT_EQ(Engine::AtomicFile::Read(dev / "GameProfile.damaged3" / "inside"), "third");
}

TEST_F(HostileStoreTest, FileNamesNoKeyEncodesToAreNotListed) {
    const fs::path dev = temp.Path() / "GameSave";
    FilePreferenceBackend files(dev);
    ASSERT_TRUE(files.Set("GamePlay_1", "{}"));
    const std::string tooLong(Engine::KeyFileName::MaxLength + 1, 'a');
    ASSERT_TRUE(Engine::AtomicFile::Write(dev / tooLong, "{}"));
    // Before: listed, yet neither readable nor deletable through its key.
    EXPECT_EQ(files.Keys(), std::vector<std::string>{"GamePlay_1"});
}
