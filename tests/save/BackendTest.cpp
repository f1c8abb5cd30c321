// The device store (SQLite, enciphered) and the development folder store, on real files in a
// temporary folder: persistence, keys that could be mistaken for paths or SQL, key-file faults.
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

#include "TempFolder.h"
#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/FilePreferenceBackend.h"
#include "engine/KeyFileName.h"
#include "engine/Log.h"
#include "engine/SqlitePreferenceBackend.h"

#include <sqlite3.h>

namespace fs = std::filesystem;
using Engine::FilePreferenceBackend;
using Engine::SqlitePreferenceBackend;

namespace {

// Keys chosen to break a store that pastes them into paths or SQL.
const std::vector<std::string> kAwkwardKeys = {
    "GameProfile", "GamePlay_134116992000000000", "../outside", "/etc/passwd", ".", "..", ".hidden",
    "a/b\\c", "it's \"quoted\"", "x'); DROP TABLE prefs; --", "하늘 😀", "with space", "%41", "CON",
};

// Runs the two preference stores on real files and checks that values outlive the store object,
// that odd keys stay plain data, and that damage is reported without losing what was saved. Many
// tests end one store's scope and open another on the same folder, so the answers must come from
// disk. FilesUnder and RawBytes look past the stores at the names and bytes themselves, while log
// gathers the errors reported on the way.
class BackendTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetConsoleEnabled(false); }

    // Lists folders as well as files, at any depth, with paths relative to root.
    std::vector<std::string> FilesUnder(const fs::path& root) {
        std::vector<std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(root)) files.push_back(fs::relative(e.path(), root).string());
        return files;
    }
    // Joins the contents of everything directly in the folder, so text left in a side file next to
    // the database is found too. An entry that cannot be read adds nothing.
    std::string RawBytes(const fs::path& folder) {
        std::string all;
        for (const auto& e : fs::directory_iterator(folder)) all += Engine::AtomicFile::Read(e.path()).value_or("");
        return all;
    }

    TempFolder temp;
    Engine::LogCapture log;
};

} // namespace

TEST_F(BackendTest, BothStoresKeepAwkwardKeysApartAndInsideTheirFolder) {
    const fs::path root = temp.Path();
    // Kind 0 is the SQLite store and kind 1 the folder store; both must pass the same steps with
    // the same keys.
    for (int kind = 0; kind < 2; ++kind) {
        const fs::path folder = root / (kind == 0 ? "device" : "GameSave");
        {
            std::unique_ptr<Engine::IPreferenceBackend> store;
            if (kind == 0) store = std::make_unique<SqlitePreferenceBackend>(folder);
            else store = std::make_unique<FilePreferenceBackend>(folder);
            for (const auto& key : kAwkwardKeys) ASSERT_TRUE(store->Set(key, "value of " + key)) << key;
            // Writes a key that is already there: later reads must give "second", and the list of
            // keys must still name it once.
            ASSERT_TRUE(store->Set("GameProfile", "second"));
        }
        std::unique_ptr<Engine::IPreferenceBackend> store;
        if (kind == 0) store = std::make_unique<SqlitePreferenceBackend>(folder);
        else store = std::make_unique<FilePreferenceBackend>(folder);
        for (const auto& key : kAwkwardKeys)
            EXPECT_EQ(store->Get(key), key == "GameProfile" ? "second" : "value of " + key) << key;
        auto keys = store->Keys();
        // Both lists are sorted because the order of Keys is not part of what is checked.
        // Comparing them whole also catches duplicates and keys that came back altered.
        std::sort(keys.begin(), keys.end());
        auto expected = kAwkwardKeys;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(keys, expected);
        EXPECT_EQ(store->Get("absent"), std::nullopt);
        EXPECT_TRUE(store->Delete("../outside"));
        // The second delete finds nothing and must say so, which shows that the first one really
        // removed the entry.
        EXPECT_FALSE(store->Delete("../outside"));
        EXPECT_EQ(store->Get("../outside"), std::nullopt);
        EXPECT_EQ(store->ReadsAbsentAsEmpty(), kind == 0);
    }
    // Nothing was written outside the two folders, and no file is named after a key.
    for (const auto& file : FilesUnder(root)) {
        EXPECT_TRUE(file.rfind("device", 0) == 0 || file.rfind("GameSave", 0) == 0) << file;
        EXPECT_EQ(file.find(".."), std::string::npos) << file;
    }
    EXPECT_FALSE(fs::exists(root / "outside"));
}

TEST_F(BackendTest, KeyFileNamesRoundTripAndRefuseWhatTheyNeverMake) {
    for (const auto& key : kAwkwardKeys) {
        auto name = Engine::KeyFileName::Encode(key);
        ASSERT_TRUE(name.has_value()) << key;
        // Without slashes a name cannot lead out of the folder, and without dots it cannot collide
        // with names the store makes by adding a suffix, such as GameProfile.damaged.
        EXPECT_EQ(name->find_first_of("/\\."), std::string::npos) << *name;
        EXPECT_EQ(Engine::KeyFileName::Decode(*name), key);
    }
    EXPECT_EQ(Engine::KeyFileName::Encode(""), std::nullopt);
    // 300 letters exceed the 255 bytes that common Linux file systems allow for a name, so the key
    // is refused and not cut short, which could make two keys share a file.
    EXPECT_EQ(Engine::KeyFileName::Encode(std::string(300, 'a')), std::nullopt);
    // Decoding accepts only what encoding produces. "%4" is cut short and "%zz" is not
    // hexadecimal, while "%41" is a proper escape for A, a letter that needs none; accepting it
    // would give one key two file names.
    for (const char* stranger : {"GameProfile.tmp", "%4", "%zz", "%41", ".probe", "a b"})
        EXPECT_EQ(Engine::KeyFileName::Decode(stranger), std::nullopt) << stranger;
}

TEST_F(BackendTest, DeviceValuesAreEncipheredUnderAnOwnerOnlyKey) {
    const fs::path folder = temp.Path() / "korvane";
    {
        SqlitePreferenceBackend store(folder);
        ASSERT_TRUE(store.IsOpen()) << store.OpenError();
        ASSERT_TRUE(store.Set("GamePlay_1", R"({"secretItemCount":123456789})"));
    }
    struct stat info{};
    ASSERT_EQ(::stat((folder / SqlitePreferenceBackend::KeyFileName).c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions; 0600 lets the owner read and
    // write and gives others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(fs::file_size(folder / SqlitePreferenceBackend::KeyFileName), 32u);
    // Neither the field name nor the number may appear as plain text in any file of the folder,
    // whichever file SQLite put the row in.
    EXPECT_EQ(RawBytes(folder).find("secretItemCount"), std::string::npos);
    EXPECT_EQ(RawBytes(folder).find("123456789"), std::string::npos);

    // A key file left readable by others is tightened on the next start.
    fs::permissions(folder / SqlitePreferenceBackend::KeyFileName, fs::perms::owner_read | fs::perms::group_read |
                                                                      fs::perms::others_read);
    // The file now stands at 0444, so opening the store has to take reading away from the others
    // and also give the owner writing back.
    SqlitePreferenceBackend again(folder);
    ASSERT_TRUE(again.IsOpen());
    ASSERT_EQ(::stat((folder / SqlitePreferenceBackend::KeyFileName).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(BackendTest, AKeyFileThatIsMissingOrWrongNeverCostsTheSaves) {
    const fs::path folder = temp.Path() / "korvane";
    const fs::path keyFile = folder / SqlitePreferenceBackend::KeyFileName;
    {
        SqlitePreferenceBackend store(folder);
        ASSERT_TRUE(store.Set("GameProfile", "the list"));
    }
    // Kept in memory so that each case below can put the right key back after its damage.
    const std::string goodKey = *Engine::AtomicFile::Read(keyFile);
    // The three faults differ in how they can be noticed: no file at all, 10 bytes where 32
    // belong, and 32 bytes of the wrong key, where the length gives nothing away.
    struct Case {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        {"missing", [&] { fs::remove(keyFile); }},
        {"short", [&] { Engine::AtomicFile::Write(keyFile, goodKey.substr(0, 10)); }},
        {"another key", [&] { Engine::AtomicFile::Write(keyFile, std::string(32, 'k')); }},
    };
    for (const Case& c : cases) {
        c.damage();
        {
            SqlitePreferenceBackend store(folder);
            EXPECT_FALSE(store.IsOpen()) << c.what;
            EXPECT_FALSE(store.OpenError().empty()) << c.what;
            // The write has to be refused as well: accepting it under another key would replace
            // the value that the right key can still read.
            EXPECT_FALSE(store.Set("GameProfile", "overwritten")) << c.what;
        }
        // The inner scope has already closed the failed store, so the reopening below starts
        // afresh with the good key and must find the old value.
        Engine::AtomicFile::Write(keyFile, goodKey);
        SqlitePreferenceBackend store(folder);
        ASSERT_TRUE(store.IsOpen()) << c.what;
        EXPECT_EQ(store.Get("GameProfile"), "the list") << c.what;
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "missing"));
}

TEST_F(BackendTest, ADatabaseThatIsNoDatabaseIsLeftAsItIs) {
    const fs::path folder = temp.Path() / "korvane";
    fs::create_directories(folder);
    const fs::path db = folder / SqlitePreferenceBackend::DatabaseFileName;
    // These bytes lack the header that begins every SQLite database, so SQLite cannot read the
    // file as one.
    ASSERT_TRUE(Engine::AtomicFile::Write(db, std::string(4096, 'x')));
    SqlitePreferenceBackend store(folder);
    EXPECT_FALSE(store.IsOpen());
    EXPECT_FALSE(store.Set("GameProfile", "{}"));
    EXPECT_EQ(Engine::AtomicFile::Read(db), std::string(4096, 'x'));
    // No key may be made for a database that was turned away; the folder stays as it was found.
    EXPECT_FALSE(fs::exists(folder / SqlitePreferenceBackend::KeyFileName));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not usable"));
}

TEST_F(BackendTest, ATamperedValueFailsItsCheck) {
    const fs::path folder = temp.Path() / "korvane";
    SqlitePreferenceBackend store(folder);
    ASSERT_TRUE(store.Set("A", "alpha"));
    ASSERT_TRUE(store.Set("B", "beta"));
    // Swapping two rows' ciphertexts is caught: each value is bound to its own key.
    sqlite3* db = nullptr;
    // Opens a second connection beside the store's own, to change the row behind its back.
    ASSERT_EQ(sqlite3_open((folder / SqlitePreferenceBackend::DatabaseFileName).c_str(), &db), SQLITE_OK);
    // The nonce is copied along with the value, so row A holds a pair that belongs together and
    // only the key it stands under is wrong. Row B is not touched and still reads "beta".
    ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET nonce = (SELECT nonce FROM prefs WHERE key='B'), "
                               "value = (SELECT value FROM prefs WHERE key='B') WHERE key='A'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    std::string value;
    // Read tells a damaged value from an absent one, so a caller need not take a broken save for a
    // new game.
    EXPECT_EQ(store.Read("A", value), Engine::PreferenceRead::Damaged);
    EXPECT_EQ(store.Get("B"), "beta");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "fails its check"));

    // Writing over it first keeps the damaged row aside, for repair by hand.
    ASSERT_TRUE(store.Set("A", "new alpha"));
    EXPECT_EQ(store.Get("A"), "new alpha");
    ASSERT_EQ(sqlite3_open((folder / SqlitePreferenceBackend::DatabaseFileName).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM damaged WHERE key = 'A'", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 1);
    // The statement has to be finalized first, because sqlite3_close refuses to close a connection
    // that still has one open.
    sqlite3_finalize(count);
    sqlite3_close(db);
}

TEST_F(BackendTest, AnUnreadableSaveFileIsDamagedAndKeptAside) {
    const fs::path folder = temp.Path() / "GameSave";
    FilePreferenceBackend store(folder);
    // create_directory makes only the last level, so the store's constructor must already have
    // made the folder. A directory cannot be read as a file even by root, so the fault does not
    // depend on who runs the test.
    fs::create_directory(folder / "GameProfile"); // something that exists but is no readable file
    std::string value;
    EXPECT_EQ(store.Read("GameProfile", value), Engine::PreferenceRead::Damaged);
    EXPECT_EQ(store.Read("GamePlay_1", value), Engine::PreferenceRead::Absent);
    // The directory has to be moved aside first, since a file cannot take its name while it is
    // there.
    ASSERT_TRUE(store.Set("GameProfile", "{}"));
    EXPECT_EQ(store.Get("GameProfile"), "{}");
    EXPECT_TRUE(fs::is_directory(folder / "GameProfile.damaged"));
}

TEST_F(BackendTest, TheDevelopmentFolderLeavesNoTemporaryFilesAndReadsByHand) {
    const fs::path folder = temp.Path() / "GameSave";
    FilePreferenceBackend store(folder);
    ASSERT_TRUE(store.IsOpen());
    for (const char* value : {"v0", "v1", "v2", "v3", "v4"}) ASSERT_TRUE(store.Set("GameProfile", value));
    // After five writes the value's own file must be the only entry; a temporary file left by any
    // of them would show up here.
    EXPECT_EQ(FilesUnder(folder), std::vector<std::string>{"GameProfile"});
    EXPECT_EQ(Engine::AtomicFile::Read(folder / "GameProfile"), "v4");
    // An empty value is a value, distinct from no file at all.
    ASSERT_TRUE(store.Set("BattleSave_1", ""));
    EXPECT_EQ(store.Get("BattleSave_1"), "");
    EXPECT_EQ(store.Get("BattleSave_2"), std::nullopt);
}

TEST_F(BackendTest, TheDataFolderFollowsXdg) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copies the text at once, because the setenv calls below may invalidate what getenv returned.
    // Afterwards the two pointers serve only to tell whether a variable was set.
    const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
    setenv("HOME", "/home/tester", 1);
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(Engine::DataFolder::Resolve(), fs::path("/data/xdg/korvane"));
    // The XDG rules ask for absolute paths, so a relative one is ignored and the folder under HOME
    // is used, just as when the variable is unset.
    setenv("XDG_DATA_HOME", "relative/path", 1);
    EXPECT_EQ(Engine::DataFolder::Resolve(), fs::path("/home/tester/.local/share/korvane"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Engine::DataFolder::Resolve(), fs::path("/home/tester/.local/share/korvane"));
    // The environment belongs to the whole process, so it is put back for later tests.
    // XDG_DATA_HOME is already unset here and needs restoring only if it had a value, while HOME
    // was overwritten and must be unset if it had none.
    if (savedXdg) setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    if (savedHome) setenv("HOME", home.c_str(), 1);
    else unsetenv("HOME");
}
