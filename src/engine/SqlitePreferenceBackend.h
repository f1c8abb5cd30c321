// The device preference store: one SQLite database in the data folder, every value enciphered
// (XChaCha20-Poly1305, bound to its key) under a key kept in a file beside it; every write is
// one transaction, so a crash leaves each value whole, old or new. A value that fails its check
// is moved to the table "damaged" before anything is written over it.
#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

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

private:
    bool Open(const std::filesystem::path& folder);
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
    std::set<std::string, std::less<>> _damagedKeys; // read as damaged, kept aside before a write
    std::array<unsigned char, 32> _key{};
    std::string _openError;
};

} // namespace Engine
