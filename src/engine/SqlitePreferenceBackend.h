// The device preference store: one SQLite database in the data folder, every value enciphered
// (XChaCha20-Poly1305, bound to its key) under a key kept in a file beside it; every write is
// one transaction, so a crash leaves each value whole, old or new. A value that fails its check
// is moved to the table "damaged" before anything is written over it.
//
// The database checks itself at open (PRAGMA quick_check). A damaged one, or one that answers a
// read with an error of damage later, is copied aside whole ("korvane.db.damaged-N", with its
// journal) and rebuilt from every row that still reads before anything is written; a read that
// fails is Damaged, never Absent, and so is a key the index named whose row did not survive the
// rebuild (table "lost", until the key is deleted). A database gone or emptied while its key file stayed is said
// too (StoreNotice::SavesMissing): the player must hear that the saves are lost.
#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class SqlitePreferenceBackend : public IPreferenceBackend {
public:
    static constexpr const char* DatabaseFileName = "korvane.db";
    static constexpr const char* KeyFileName = "korvane.key";

    // Opens (or creates) the store in `folder`. A missing key file beside a database that holds
    // values, or a key that does not fit the database, leaves the store closed: a new key would
    // make every save unreadable.
    explicit SqlitePreferenceBackend(std::filesystem::path folder);
    ~SqlitePreferenceBackend() override;
    SqlitePreferenceBackend(const SqlitePreferenceBackend&) = delete;
    SqlitePreferenceBackend& operator=(const SqlitePreferenceBackend&) = delete;

    bool IsOpen() const { return _db != nullptr; }
    const std::string& OpenError() const { return _openError; }

    std::optional<std::string> Get(std::string_view key) override;
    PreferenceRead Read(std::string_view key, std::string& value) override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Delete(std::string_view key) override;
    std::vector<std::string> Keys() override;
    bool ReadsAbsentAsEmpty() const override { return true; }
    std::vector<StoreNotice> TakeNotices() override;

private:
    bool Open(const std::filesystem::path& folder);
    bool Connect();
    bool PrepareStatements();
    // Quick check at open: false only when the file is no database at all (left as it is).
    bool CheckIntegrity();
    // After a read error: any error means the value cannot be read; one of damage also marks
    // the database for repair before its next write.
    PreferenceRead ReadFailed(std::string_view what, int code);
    bool RepairIfDamaged();
    std::optional<std::filesystem::path> CopyAside();
    bool CopyReadableRows(const std::filesystem::path& fresh);
    void NoteLostKeys(sqlite3* out);
    bool WasLost(std::string_view key);
    bool Exec(const char* sql);
    bool LoadOrCreateKey(const std::filesystem::path& keyPath, bool databaseHasValues);
    bool CheckKey();
    bool Fail(std::string message);
    std::string Encipher(std::string_view key, std::string_view value, std::string& nonce) const;
    std::optional<std::string> Decipher(std::string_view key, std::string_view nonce, std::string_view cipher) const;
    sqlite3_stmt* Prepare(const char* sql);
    void CloseDatabase();
    bool KeepDamagedRow(std::string_view key);
    bool InTransactionKeepingDamaged(std::string_view key, const std::function<bool()>& write);

    sqlite3* _db = nullptr;
    sqlite3_stmt* _get = nullptr;
    sqlite3_stmt* _set = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _keys = nullptr;
    sqlite3_stmt* _keepDamaged = nullptr;
    sqlite3_stmt* _lost = nullptr;
    sqlite3_stmt* _forgetLost = nullptr;
    std::set<std::string, std::less<>> _damagedKeys; // read as damaged, kept aside before a write
    std::array<unsigned char, 32> _key{};
    std::string _openError;
    std::filesystem::path _folder;
    bool _databaseDamaged = false;
    std::vector<StoreNotice> _notices;
};

} // namespace Engine
