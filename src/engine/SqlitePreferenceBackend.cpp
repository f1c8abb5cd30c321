/*
 * Keeps preferences as individually encrypted rows in a local SQLite database, and rebuilds that
 * database when it turns out to be damaged. Opening runs in a fixed order: connect, check the
 * file, repair it if needed, create the tables, load and prove the key, then prepare the
 * statements that later calls reuse. Reads decipher one row and remember two kinds of trouble:
 * keys whose value fails authentication, and a flag saying the file itself is damaged. Writes act
 * on both, first rebuilding a flagged file, then setting a bad row aside in the same transaction
 * that replaces or deletes it. If opening fails, the handle is closed and left null, which the
 * public calls test before touching a statement.
 */
#include "engine/SqlitePreferenceBackend.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace Engine {
namespace {

constexpr const char* kKeyCheckName = "keycheck";
constexpr std::string_view kKeyCheckText = "korvane preference store";
// The header sizes _key as a plain 32-byte array without including libsodium, so this ties that
// number to the cipher's real key length at compile time.
static_assert(crypto_aead_xchacha20poly1305_ietf_KEYBYTES == 32);

// RAII for one use of a cached statement.
struct Use {
    // The statement is borrowed: CloseDatabase finalizes it, so a Use must end before the database
    // is closed. Resetting also ends the read or write the statement had in progress, which would
    // otherwise hold its lock past the call.
    sqlite3_stmt* statement;
    ~Use() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the view may point to a
    // temporary. The explicit length means the text needs no terminating zero.
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}
void BindBlob(sqlite3_stmt* s, int index, std::string_view blob) {
    sqlite3_bind_blob(s, index, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
}
std::string ColumnBlob(sqlite3_stmt* s, int column) {
    // The pointer belongs to SQLite and lasts until the statement is stepped, reset or finalized,
    // hence the copy into a string. SQLite returns null for a zero-length blob as well as for
    // NULL, and both come back here as an empty string.
    const void* data = sqlite3_column_blob(s, column);
    return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

} // namespace

SqlitePreferenceBackend::SqlitePreferenceBackend(std::filesystem::path folder) {
    if (!Open(folder)) {
        // The reason is logged before closing and stays in _openError, so OpenError can still
        // report it once _db is null.
        Log::Error("the save store in " + folder.string() + " is not usable: " + _openError);
        CloseDatabase();
    }
}

SqlitePreferenceBackend::~SqlitePreferenceBackend() {
    CloseDatabase();
    sodium_memzero(_key.data(), _key.size());
}

void SqlitePreferenceBackend::CloseDatabase() {
    // Statements go before the connection because sqlite3_close refuses to close while any are
    // unfinalized. Finalizing null does nothing, so this also works on a half-opened store, and
    // nulling the pointers lets it run again from the destructor after a failed open or a repair.
    for (sqlite3_stmt* s : {_get, _set, _delete, _keys, _keepDamaged, _lost, _forgetLost}) sqlite3_finalize(s);
    _get = _set = _delete = _keys = _keepDamaged = _lost = _forgetLost = nullptr;
    if (_db) sqlite3_close(_db);
    _db = nullptr;
}

bool SqlitePreferenceBackend::Fail(std::string message) {
    // The constant false result lets a caller record the reason and leave in one statement, as in
    // "return Fail(...)".
    _openError = std::move(message);
    return false;
}

bool SqlitePreferenceBackend::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    // SQLite allocates this message, so it is copied before sqlite3_free releases it.
    _openError = error ? error : "unknown SQLite error";
    sqlite3_free(error);
    return false;
}

sqlite3_stmt* SqlitePreferenceBackend::Prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    // The persistent flag tells SQLite the statement will be kept for a long time. Open and
    // CheckKey also use this helper for one-off statements, which they must finalize themselves,
    // since CloseDatabase knows just the cached members.
    if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
        _openError = sqlite3_errmsg(_db);
        return nullptr;
    }
    return s;
}

// With a write-ahead log, FULL makes SQLite sync the log at each commit, so a finished write
// survives a power cut. Setting the journal mode can write to the file, which is why this runs
// after the integrity check and repair.
constexpr const char* kPragmas = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;";
// Each statement tolerates an existing table, so the same text serves a new store, a reopened one
// and the rebuild file. The table "damaged" has no primary key, so several bad values of one key
// can be kept side by side.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, nonce BLOB NOT NULL, value BLOB NOT NULL);"
    "CREATE TABLE IF NOT EXISTS meta (name TEXT PRIMARY KEY NOT NULL, nonce BLOB NOT NULL, value BLOB NOT NULL);"
    "CREATE TABLE IF NOT EXISTS damaged (key TEXT NOT NULL, nonce BLOB, value BLOB, kept TEXT NOT NULL);"
    // Keys a rebuild found in the index but whose rows did not read: Damaged, never Absent.
    "CREATE TABLE IF NOT EXISTS lost (key TEXT PRIMARY KEY NOT NULL, kept TEXT NOT NULL);";

// Errors that say the file itself is damaged (rather than busy, full or out of memory).
bool IsDamage(int code) {
    // Extended codes carry the primary code in their low byte: SQLITE_IOERR_READ is 266, and 266 &
    // 0xFF is 10, which is SQLITE_IOERR.
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT || primary == SQLITE_IOERR;
}

bool SqlitePreferenceBackend::Open(const std::filesystem::path& folder) {
    // sodium_init returns 1 when the library is already running, so a negative result is the
    // failure to test for.
    if (sodium_init() < 0) return Fail("libsodium cannot start");
    _folder = folder;
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec) && std::filesystem::create_directories(folder, ec))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec); // the saves are nobody else's
    if (!std::filesystem::is_directory(folder, ec)) return Fail("cannot create the folder");
    // This must be noted before LoadOrCreateKey runs, since that may create the file and hide
    // whether the key was there beforehand.
    const bool keyExisted = std::filesystem::exists(folder / KeyFileName, ec);
    // The check comes before anything (even the journal mode) is written into the file.
    if (!Connect() || !CheckIntegrity() || !RepairIfDamaged()) return false;
    if (!Exec(kPragmas) || !Exec(kSchema)) return false;
    sqlite3_stmt* count = Prepare("SELECT EXISTS (SELECT 1 FROM prefs) OR EXISTS (SELECT 1 FROM meta)");
    if (!count) return false;
    // The key check row in meta counts too, so a store that was opened once but holds no
    // preferences still has values. A first run finds neither key nor values, a normal later run
    // finds both, and a key without values raises the notice below.
    const bool hasValues = sqlite3_step(count) == SQLITE_ROW && sqlite3_column_int(count, 0) != 0;
    sqlite3_finalize(count);
    if (!hasValues && keyExisted) {
        // The key outlived its database: the saves were deleted or emptied, not never made.
        Log::Error("the save database in " + folder.string() + " is gone or empty while its key file stayed");
        _notices.push_back({StoreNotice::Kind::SavesMissing, folder.string()});
    }
    if (!LoadOrCreateKey(folder / KeyFileName, hasValues) || !CheckKey()) return false;
    return PrepareStatements();
}

bool SqlitePreferenceBackend::Connect() {
    const auto dbPath = _folder / DatabaseFileName;
    // SQLite can hand back a handle even when opening fails. It stays in _db so its message can be
    // read here, and the constructor's CloseDatabase then releases it.
    if (sqlite3_open_v2(dbPath.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK)
        return Fail(_db ? sqlite3_errmsg(_db) : "cannot open the database");
    // A statement that meets another connection's lock retries for up to 5000 milliseconds before
    // it reports busy.
    sqlite3_busy_timeout(_db, 5000);
    return true;
}

bool SqlitePreferenceBackend::CheckIntegrity() {
    sqlite3_stmt* check = nullptr;
    // A sound file yields the single row "ok", while a damaged one yields a row for each problem
    // found. Two such rows "a" and "b" are joined as "a; b". A failed prepare skips the loop and
    // is handled by its code below.
    int code = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr);
    std::string problems;
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        code = sqlite3_step(check);
        if (code != SQLITE_ROW) break;
        const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (line && std::string_view(line) != "ok") problems += std::string(problems.empty() ? "" : "; ") + line;
    }
    sqlite3_finalize(check);
    // A file that is not a database stops the open here, before the damage flag is set, so the
    // repair does not replace something that may not be a store at all.
    if ((code & 0xFF) == SQLITE_NOTADB) return Fail(sqlite3_errmsg(_db));
    if (code != SQLITE_DONE && code != SQLITE_OK) problems += std::string(problems.empty() ? "" : "; ") + sqlite3_errstr(code);
    if (!problems.empty()) {
        Log::Error("the save database fails its check: " + problems);
        // Damage still returns true: the flag carries the result to RepairIfDamaged, which Open
        // calls next.
        _databaseDamaged = true;
    }
    return true;
}

bool SqlitePreferenceBackend::PrepareStatements() {
    _get = Prepare("SELECT nonce, value FROM prefs WHERE key = ?1");
    // The upsert replaces nonce and value together, because a value can be deciphered only with
    // the nonce it was written with. In the update, "excluded" means the row that was offered for
    // insertion.
    _set = Prepare("INSERT INTO prefs (key, nonce, value) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT(key) DO UPDATE SET nonce = excluded.nonce, value = excluded.value");
    _delete = Prepare("DELETE FROM prefs WHERE key = ?1");
    _keys = Prepare("SELECT key FROM prefs ORDER BY key");
    _lost = Prepare("SELECT 1 FROM lost WHERE key = ?1");
    _forgetLost = Prepare("DELETE FROM lost WHERE key = ?1");
    // The row is copied inside the database exactly as stored, so the unreadable bytes are kept
    // unchanged.
    _keepDamaged = Prepare("INSERT INTO damaged (key, nonce, value, kept) "
                           "SELECT key, nonce, value, datetime('now') FROM prefs WHERE key = ?1");
    return _get && _set && _delete && _keys && _keepDamaged && _lost && _forgetLost;
}

bool SqlitePreferenceBackend::LoadOrCreateKey(const std::filesystem::path& keyPath, bool databaseHasValues) {
    std::error_code ec;
    if (std::filesystem::exists(keyPath, ec)) {
        auto key = AtomicFile::Read(keyPath);
        if (!key || key->size() != _key.size()) return Fail("the key file " + keyPath.string() + " is damaged");
        std::memcpy(_key.data(), key->data(), _key.size());
        // The key now lives in _key, so the temporary buffer is wiped before its memory is freed.
        sodium_memzero(key->data(), key->size());
        struct stat info{};
        // Mask 077 picks the group and other permission bits. Mode 0644 gives 044 and is
        // tightened, while 0600 gives 0 and is left alone.
        if (::stat(keyPath.c_str(), &info) == 0 && (info.st_mode & 077) != 0) {
            Log::Warning("the key file " + keyPath.string() + " was readable by others; now owner-only");
            ::chmod(keyPath.c_str(), 0600);
        }
        return true;
    }
    // From here on a new key is made, which is acceptable only for an empty store, since existing
    // rows could not be deciphered with it.
    if (databaseHasValues) return Fail("the key file " + keyPath.string() + " is missing; the saves cannot be read");
    randombytes_buf(_key.data(), _key.size());
    // O_EXCL makes the call fail if the file has appeared since the check above, so a key written
    // by another process is not overwritten. The mode applies at creation, leaving no moment when
    // others could open the file.
    const int fd = ::open(keyPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return Fail("cannot create the key file " + keyPath.string() + ": " + std::strerror(errno));
    const bool ok = ::write(fd, _key.data(), _key.size()) == static_cast<ssize_t>(_key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    // Syncing the file saves its bytes and syncing the folder saves its name. A short write or
    // failed sync removes the file, or the next open would find a partial key and refuse it as
    // damaged.
    if (!ok || !AtomicFile::SyncFolder(keyPath.parent_path())) {
        ::unlink(keyPath.c_str());
        return Fail("cannot write the key file " + keyPath.string());
    }
    return true;
}

// A known text enciphered under the key tells a wrong key file from damaged values.
bool SqlitePreferenceBackend::CheckKey() {
    sqlite3_stmt* read = Prepare("SELECT nonce, value FROM meta WHERE name = ?1");
    if (!read) return false;
    BindText(read, 1, kKeyCheckName);
    std::optional<std::string> check;
    bool found = false;
    if (sqlite3_step(read) == SQLITE_ROW) {
        found = true;
        check = Decipher(kKeyCheckName, ColumnBlob(read, 0), ColumnBlob(read, 1));
    }
    sqlite3_finalize(read);
    // An empty optional compares unequal to the text, so a failed decipher and a wrong text both
    // end in the same refusal. With no row yet, the code below writes the check for later opens.
    if (found) return check == kKeyCheckText ? true : Fail("the key file does not belong to this database");
    std::string nonce;
    const std::string cipher = Encipher(kKeyCheckName, kKeyCheckText, nonce);
    sqlite3_stmt* write = Prepare("INSERT INTO meta (name, nonce, value) VALUES (?1, ?2, ?3)");
    if (!write) return false;
    BindText(write, 1, kKeyCheckName);
    BindBlob(write, 2, nonce);
    BindBlob(write, 3, cipher);
    const bool ok = sqlite3_step(write) == SQLITE_DONE;
    sqlite3_finalize(write);
    return ok || Fail(sqlite3_errmsg(_db));
}

std::string SqlitePreferenceBackend::Encipher(std::string_view key, std::string_view value, std::string& nonce) const {
    // Every call draws a new random nonce, as reusing one under the same key would break the
    // cipher; XChaCha20's 24 bytes are long enough to choose at random. The caller must store it
    // beside the result.
    nonce.resize(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
    randombytes_buf(nonce.data(), nonce.size());
    std::string cipher(value.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES, '\0');
    unsigned long long length = 0;
    // The parameter named key is the preference's name, passed as associated data, while _key is
    // the secret. A row copied under another name therefore fails to decipher. The output is the
    // value plus a 16-byte tag, so 5 bytes become 21.
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        reinterpret_cast<unsigned char*>(cipher.data()), &length, reinterpret_cast<const unsigned char*>(value.data()),
        value.size(), reinterpret_cast<const unsigned char*>(key.data()), key.size(), nullptr,
        reinterpret_cast<const unsigned char*>(nonce.data()), _key.data());
    cipher.resize(length);
    return cipher;
}

std::optional<std::string> SqlitePreferenceBackend::Decipher(std::string_view key, std::string_view nonce,
                                                            std::string_view cipher) const {
    // The length test comes first because the subtraction below is unsigned and would wrap for a
    // shorter input. Exactly 16 bytes is valid and stands for an empty value, which differs from
    // the nullopt of a failure.
    if (nonce.size() != crypto_aead_xchacha20poly1305_ietf_NPUBBYTES ||
        cipher.size() < crypto_aead_xchacha20poly1305_ietf_ABYTES)
        return std::nullopt;
    std::string plain(cipher.size() - crypto_aead_xchacha20poly1305_ietf_ABYTES, '\0');
    unsigned long long length = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(plain.data()), &length, nullptr,
            reinterpret_cast<const unsigned char*>(cipher.data()), cipher.size(),
            reinterpret_cast<const unsigned char*>(key.data()), key.size(),
            reinterpret_cast<const unsigned char*>(nonce.data()), _key.data()) != 0)
        return std::nullopt;
    plain.resize(length);
    return plain;
}

std::optional<std::string> SqlitePreferenceBackend::Get(std::string_view key) {
    std::string value;
    // Absent and Damaged both become nullopt here; a caller that must tell them apart uses Read.
    if (Read(key, value) != PreferenceRead::Value) return std::nullopt;
    return value;
}

PreferenceRead SqlitePreferenceBackend::Read(std::string_view key, std::string& value) {
    if (!_db) return PreferenceRead::Absent;
    Use use{_get};
    BindText(_get, 1, key);
    const int step = sqlite3_step(_get);
    // The lost table is consulted only when there is no row, so a value stored again after a
    // rebuild hides its old entry there.
    if (step == SQLITE_DONE) return WasLost(key) ? PreferenceRead::Damaged : PreferenceRead::Absent;
    if (step != SQLITE_ROW) return ReadFailed(key, step);
    auto plain = Decipher(key, ColumnBlob(_get, 0), ColumnBlob(_get, 1));
    if (!plain) {
        Log::Error("the stored value of " + std::string(key) + " fails its check and is not read");
        // Remembering the key makes the next Set or Delete copy the bad row aside before touching
        // it. The caller's value is left unchanged on this path.
        _damagedKeys.emplace(key);
        return PreferenceRead::Damaged;
    }
    value = std::move(*plain);
    return PreferenceRead::Value;
}

bool SqlitePreferenceBackend::WasLost(std::string_view key) {
    Use use{_lost};
    BindText(_lost, 1, key);
    if (sqlite3_step(_lost) != SQLITE_ROW) return false;
    Log::Error("the stored value of " + std::string(key) + " did not survive the rebuild of the damaged store; "
               "the copy kept aside may still hold it");
    return true;
}

PreferenceRead SqlitePreferenceBackend::ReadFailed(std::string_view what, int code) {
    Log::Error("the save database cannot read " + std::string(what) + ": " + sqlite3_errstr(code));
    // The repair waits for the next Set or Delete, because it finalizes the statements that Read
    // and Keys still have in use when they call this.
    if (IsDamage(code)) _databaseDamaged = true;
    return PreferenceRead::Damaged;
}

std::vector<StoreNotice> SqlitePreferenceBackend::TakeNotices() {
    std::vector<StoreNotice> notices;
    // Swapping empties the member, so each notice is handed out once.
    notices.swap(_notices);
    return notices;
}

// Nothing is written into a damaged database: it is copied aside whole, every row that still
// reads goes into a new one, and the new one takes its place.
bool SqlitePreferenceBackend::RepairIfDamaged() {
    if (!_databaseDamaged) return true;
    const bool prepared = _get != nullptr; // at open, the statements come later
    // The order protects the data: copy the old file, build the new one under another name, and
    // swap them last. A failure in the first two steps leaves the original at its path.
    const auto aside = CopyAside();
    const auto fresh = _folder / (std::string(DatabaseFileName) + ".rebuild");
    std::error_code ec;
    std::filesystem::remove(fresh, ec);
    if (!aside || !CopyReadableRows(fresh)) {
        std::filesystem::remove(fresh, ec);
        return Fail("the save database is damaged and could not be rebuilt");
    }
    CloseDatabase();
    const auto dbPath = _folder / DatabaseFileName;
    // These side files belong to the old database. A leftover write-ahead log must not sit beside
    // the new file, where SQLite would look for changes to apply.
    for (const char* journal : {"-wal", "-shm"}) std::filesystem::remove(dbPath.string() + journal, ec);
    std::filesystem::rename(fresh, dbPath, ec);
    if (ec || !AtomicFile::SyncFolder(_folder)) return Fail("cannot put the rebuilt save database in place");
    _databaseDamaged = false;
    Log::Warning("the damaged save database is kept as " + aside->string() + " and was rebuilt from what still read");
    _notices.push_back({StoreNotice::Kind::Repaired, aside->filename().string()});
    return Connect() && Exec(kPragmas) && Exec(kSchema) && (!prepared || PrepareStatements());
}

std::optional<std::filesystem::path> SqlitePreferenceBackend::CopyAside() {
    const auto dbPath = _folder / DatabaseFileName;
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        const std::filesystem::path aside = dbPath.string() + ".damaged-" + std::to_string(n);
        // Earlier copies are not overwritten: if ".damaged-1" exists, the next one becomes
        // ".damaged-2".
        if (std::filesystem::exists(aside, ec)) continue;
        // With its journal beside it under the matching name, the copy opens as the database was.
        if (!std::filesystem::copy_file(dbPath, aside, ec)) break;
        // Recent commits may exist only in the write-ahead log, so a copy without it could miss
        // them. The "-shm" file is left out because SQLite can rebuild it from the log.
        if (std::filesystem::exists(dbPath.string() + "-wal", ec) &&
            !std::filesystem::copy_file(dbPath.string() + "-wal", aside.string() + "-wal", ec))
            break;
        return aside;
    }
    Log::Error("cannot copy the damaged save database aside: " + ec.message());
    return std::nullopt;
}

bool SqlitePreferenceBackend::CopyReadableRows(const std::filesystem::path& fresh) {
    sqlite3* out = nullptr;
    // One transaction covers the whole copy, up to the COMMIT below. Rows move still enciphered,
    // which matters because a repair during Open runs before the key is loaded.
    bool ok = sqlite3_open_v2(fresh.c_str(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
              sqlite3_exec(out, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_exec(out, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    struct Copy {
        const char* read;
        const char* write;
        bool optional = false; // a table older stores do not have
    };
    // The table itself, never its index (which may be what is damaged); a key met twice (a
    // damaged index lets duplicates in) keeps its first row, the others go to "damaged".
    const Copy copies[] = {
        {"SELECT key, nonce, value FROM prefs NOT INDEXED", "INSERT OR IGNORE INTO prefs (key, nonce, value) VALUES (?1, ?2, ?3)"},
        {"SELECT name, nonce, value FROM meta NOT INDEXED", "INSERT OR IGNORE INTO meta (name, nonce, value) VALUES (?1, ?2, ?3)"},
        {"SELECT key, nonce, value, kept FROM damaged", "INSERT INTO damaged (key, nonce, value, kept) VALUES (?1, ?2, ?3, ?4)"},
        {"SELECT key, kept FROM lost", "INSERT OR IGNORE INTO lost (key, kept) VALUES (?1, ?2)", true},
    };
    sqlite3_stmt* duplicate = nullptr;
    ok = ok && sqlite3_prepare_v2(out, "INSERT INTO damaged (key, nonce, value, kept) VALUES (?1, ?2, ?3, datetime('now'))",
                                  -1, &duplicate, nullptr) == SQLITE_OK;
    // The first counter is rows written, while the second counts tables that could not be read to
    // their end, not rows. Unreadable rows do not fail the rebuild; a failed write does.
    int copied = 0, lost = 0;
    for (const Copy& copy : copies) {
        if (!ok) break;
        sqlite3_stmt* read = nullptr;
        sqlite3_stmt* write = nullptr;
        if (sqlite3_prepare_v2(_db, copy.read, -1, &read, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(out, copy.write, -1, &write, nullptr) != SQLITE_OK) {
            if (!copy.optional) ++lost; // a table that cannot even be read: nothing of it is copied
        } else {
            int step = SQLITE_ROW;
            while ((step = sqlite3_step(read)) == SQLITE_ROW) {
                const int columns = sqlite3_column_count(read);
                // Result columns count from 0 and parameters from 1, hence the shift.
                for (int c = 0; c < columns; ++c)
                    sqlite3_bind_value(write, c + 1, sqlite3_column_value(read, c));
                ok = sqlite3_step(write) == SQLITE_DONE;
                // No change means INSERT OR IGNORE skipped the row because its key was taken. If
                // "a" appears twice in prefs, the first goes in with one change, and the second
                // reports zero and is added to "damaged" instead.
                if (ok && sqlite3_changes(out) == 0) {
                    for (int c = 0; c < 3; ++c) sqlite3_bind_value(duplicate, c + 1, sqlite3_column_value(read, c));
                    ok = sqlite3_step(duplicate) == SQLITE_DONE;
                    sqlite3_reset(duplicate);
                }
                sqlite3_reset(write);
                if (!ok) break;
                ++copied;
            }
            // A failed write leaves the loop with step still at SQLITE_ROW, so it is not mistaken
            // for a read error.
            if (step != SQLITE_DONE && step != SQLITE_ROW) ++lost; // the rest of this table does not read
        }
        sqlite3_finalize(read);
        sqlite3_finalize(write);
    }
    sqlite3_finalize(duplicate);
    // This has to follow the copying, since it compares the old index with the rows that arrived,
    // and precede COMMIT, so both are saved together.
    if (ok) NoteLostKeys(out);
    ok = ok && sqlite3_exec(out, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closing rolls back a transaction that was not committed; the caller then deletes the file.
    if (out) sqlite3_close(out);
    Log::Warning("rebuilding the save database: " + std::to_string(copied) + " rows copied" +
                 (lost ? ", some rows could not be read (they stay in the copy aside)" : ""));
    return ok;
}

// The index may still name keys whose rows did not read: they are remembered as lost, so a read
// of one says Damaged (the copy aside may hold it) rather than Absent (a fresh default).
void SqlitePreferenceBackend::NoteLostKeys(sqlite3* out) {
    sqlite3_stmt* keys = nullptr;
    sqlite3_stmt* note = nullptr;
    // SQLite gives this name to the index behind the TEXT primary key. The query needs only the
    // key, which the index itself holds, so it can list names without visiting the unreadable
    // rows. If the index names a, b and c but only a and c were copied, b is recorded as lost.
    if (sqlite3_prepare_v2(_db, "SELECT key FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key", -1, &keys,
                           nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(out, "INSERT OR IGNORE INTO lost (key, kept) SELECT ?1, datetime('now') "
                                "WHERE NOT EXISTS (SELECT 1 FROM prefs WHERE key = ?1)", -1, &note, nullptr) == SQLITE_OK) {
        int lost = 0;
        while (sqlite3_step(keys) == SQLITE_ROW) {
            sqlite3_bind_value(note, 1, sqlite3_column_value(keys, 0));
            // Entries carried over from an earlier rebuild are ignored by the insert and report no
            // change, so only newly lost keys are counted.
            if (sqlite3_step(note) == SQLITE_DONE && sqlite3_changes(out) > 0) ++lost;
            sqlite3_reset(note);
        }
        if (lost) Log::Error(std::to_string(lost) + " stored values did not survive the rebuild; they read as damaged");
    }
    sqlite3_finalize(keys);
    sqlite3_finalize(note);
}

bool SqlitePreferenceBackend::KeepDamagedRow(std::string_view key) {
    auto it = _damagedKeys.find(key);
    if (it == _damagedKeys.end()) return true;
    Use use{_keepDamaged};
    BindText(_keepDamaged, 1, key);
    if (sqlite3_step(_keepDamaged) != SQLITE_DONE) return false;
    Log::Warning("the damaged value of " + std::string(key) + " is kept in the table 'damaged'");
    // Forgetting the key stops a later write from copying its replacement, which is good, into
    // "damaged".
    _damagedKeys.erase(it);
    return true;
}

bool SqlitePreferenceBackend::Set(std::string_view key, std::string_view value) {
    // Repair comes first so that the new value goes into the rebuilt file. It may also replace the
    // cached statements, so none may be in use at this point.
    if (!_db || !RepairIfDamaged()) return false;
    return InTransactionKeepingDamaged(key, [&] {
        std::string nonce;
        const std::string cipher = Encipher(key, value, nonce);
        Use use{_set};
        BindText(_set, 1, key);
        BindBlob(_set, 2, nonce);
        BindBlob(_set, 3, cipher);
        if (sqlite3_step(_set) == SQLITE_DONE) return true;
        Log::Error("cannot store " + std::string(key) + ": " + sqlite3_errmsg(_db));
        return false;
    });
}

bool SqlitePreferenceBackend::Delete(std::string_view key) {
    if (!_db || !RepairIfDamaged()) return false;
    bool removed = false;
    InTransactionKeepingDamaged(key, [&] {
        Use use{_delete};
        BindText(_delete, 1, key);
        if (sqlite3_step(_delete) != SQLITE_DONE) return false;
        removed = sqlite3_changes(_db) > 0;
        // The lost entry must go too, or the next Read would find no row and still answer Damaged.
        // A key that has only such an entry also counts as removed.
        Use forget{_forgetLost};
        BindText(_forgetLost, 1, key);
        if (sqlite3_step(_forgetLost) != SQLITE_DONE) return false;
        removed = removed || sqlite3_changes(_db) > 0;
        return true;
    });
    return removed;
}

// One statement is a transaction of its own; a damaged value being replaced needs two, kept together.
bool SqlitePreferenceBackend::InTransactionKeepingDamaged(std::string_view key, const std::function<bool()>& write) {
    if (!_damagedKeys.count(key)) return write();
    // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and
    // not between the two writes.
    if (!Exec("BEGIN IMMEDIATE")) return false;
    if (KeepDamagedRow(key) && write() && Exec("COMMIT")) return true;
    Exec("ROLLBACK");
    // KeepDamagedRow may already have dropped the key, but the rollback undid its copy, so the key
    // is marked again for the next attempt.
    _damagedKeys.emplace(key);
    return false;
}

std::vector<std::string> SqlitePreferenceBackend::Keys() {
    std::vector<std::string> keys;
    if (!_db) return keys;
    Use use{_keys};
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(_keys)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_keys, 0));
        // The byte count is asked for after the text, so it measures the same UTF-8 form, and keys
        // containing zero bytes keep their full length.
        keys.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(_keys, 0)));
    }
    // An error part way through is logged and may flag the file for repair; the keys gathered so
    // far are still returned.
    if (step != SQLITE_DONE) ReadFailed("the list of keys", step);
    return keys;
}

} // namespace Engine
