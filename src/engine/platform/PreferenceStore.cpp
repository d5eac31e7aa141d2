/*
 * Keeps preferences in a map in memory and mirrors the changes into a SQLite table. Opening checks
 * the file and loads its rows into _values; reads look only there, while a change goes to _values
 * at once and to _pending, which holds the latest write per key. Commit plays _pending to the file
 * in one transaction and, with a file open, empties it only on success. A null _db means memory
 * alone: getters and setters work as before and Commit drops what is pending.
 */
#include "engine/platform/PreferenceStore.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <system_error>

#include "engine/base/Log.h"

namespace jv {
namespace {

// A rollback journal rather than WAL: a commit is a handful of keys a few times a level, so WAL's cheaper
// commits buy nothing, while its two side files (-wal, -shm) would have to be moved together with a damaged
// store and need a writable shared-memory file even to read. With synchronous=FULL each commit is on the
// disk before Commit returns, and a journal left by a kill is rolled back when the file is next opened.
constexpr const char* OpenPragmas = "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;";
// The value column has no declared type, so SQLite keeps each value's own storage class, which
// LoadRows uses to restore the type.
constexpr const char* CreateTable = "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value)";
constexpr const char* SelectRows = "SELECT key, value FROM preferences";
constexpr const char* UpsertRow = "INSERT OR REPLACE INTO preferences(key, value) VALUES(?1, ?2)";
constexpr const char* DeleteRow = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* DeleteRows = "DELETE FROM preferences";
constexpr int MaxSetAsideNames = 1000;

// Finalizes its statement on leaving scope; sqlite3_close refuses to close a connection that still
// has statements open.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { _result = sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr); }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return _result == SQLITE_OK; }
    sqlite3_stmt* operator*() const { return _statement; }

private:
    sqlite3_stmt* _statement = nullptr;
    int _result = SQLITE_OK;
};

bool Execute(sqlite3* db, const char* sql, std::string& why) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) {
        return true;
    }
    why = message != nullptr ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

bool PassesQuickCheck(sqlite3* db, std::string& why) {
    Statement check(db, "PRAGMA quick_check");
    if (!check.Ok()) {
        why = sqlite3_errmsg(db);
        return false;
    }
    if (sqlite3_step(*check) != SQLITE_ROW) {
        why = sqlite3_errmsg(db);
        return false;
    }
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(*check, 0));
    // A sound file answers with a single row "ok"; otherwise the first row describes a problem.
    // Since why holds "ok" after success, it is an error text only when false is returned.
    why = text != nullptr ? text : "no answer to the integrity check";
    return why == "ok";
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // Read as bytes with a length, so text with embedded zero bytes survives; an empty value may
    // come back as a null pointer.
    auto text = reinterpret_cast<const char*>(sqlite3_column_blob(statement, column));
    return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                           : std::string();
}

bool BindValue(sqlite3_stmt* statement, int index, const auto& value) {
    using T = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<T, int>) {
        return sqlite3_bind_int(statement, index, value) == SQLITE_OK;
    } else if constexpr (std::is_same_v<T, float>) {
        return sqlite3_bind_double(statement, index, static_cast<double>(value)) == SQLITE_OK;
    } else {
        return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) ==
               SQLITE_OK;
    }
}

// The key is bound to ?1 and a value to ?2. Passing nullopt binds only the key, which fits
// DeleteRow; deleting a key with no row also ends in SQLITE_DONE and counts as success.
bool RunWithKey(sqlite3* db, const char* sql, const std::string& key,
                const std::optional<std::variant<int, float, std::string>>& value) {
    Statement statement(db, sql);
    if (!statement.Ok()) {
        return false;
    }
    bool bound =
        sqlite3_bind_text(*statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    if (value) {
        bound = bound && std::visit([&](const auto& v) { return BindValue(*statement, 2, v); }, *value);
    }
    return bound && sqlite3_step(*statement) == SQLITE_DONE;
}

// SQLite finds a rollback journal by this exact name, so a moved store and its journal need
// matching names.
std::filesystem::path JournalOf(const std::filesystem::path& file) {
    return file.string() + "-journal";
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
    std::string why;
    if (OpenFile(why)) {
        return;
    }
    Log::Error("The preference store {} cannot be read ({}); starting a fresh one", _file.string(), why);
    SetAsideDamagedFile();
    if (!OpenFile(why)) {
        Log::Error("No preference store can be made at {} ({}); preferences will not be kept", _file.string(), why);
    }
}

PreferenceStore::~PreferenceStore() {
    Commit();
    CloseFile();
}

bool PreferenceStore::OpenFile(std::string& why) {
    _values.clear();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(_file.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails; it carries the error
        // text and must still be closed.
        why = _db != nullptr ? sqlite3_errmsg(_db) : "cannot open";
        CloseFile();
        return false;
    }
    // Order matters: the check comes first so that no table is created in a damaged file. A table
    // of the same name with other columns passes CREATE TABLE IF NOT EXISTS and is caught when
    // LoadRows prepares its SELECT.
    bool ok =
        Execute(_db, OpenPragmas, why) && PassesQuickCheck(_db, why) && Execute(_db, CreateTable, why) && LoadRows(why);
    if (!ok) {
        CloseFile();
        _values.clear();
    }
    return ok;
}

bool PreferenceStore::LoadRows(std::string& why) {
    Statement select(_db, SelectRows);
    if (!select.Ok()) {
        why = sqlite3_errmsg(_db);
        return false;
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(*select)) == SQLITE_ROW) {
        std::string key = ColumnText(*select, 0);
        switch (sqlite3_column_type(*select, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 number = sqlite3_column_int64(*select, 1);
                // 2147483648 is one past the usual 32-bit int range and is skipped rather than
                // truncated; its row stays in the file until a later write or delete.
                if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                    _values[key] = static_cast<int>(number);
                } else {
                    Log::Warning("Preference {} holds an integer out of range; it reads as absent", key);
                }
                break;
            }
            case SQLITE_FLOAT:
                _values[key] = static_cast<float>(sqlite3_column_double(*select, 1));
                break;
            case SQLITE_NULL:
                break;
            default:
                _values[key] = ColumnText(*select, 1);
                break;
        }
    }
    if (step != SQLITE_DONE) {
        why = sqlite3_errmsg(_db);
        return false;
    }
    return true;
}

void PreferenceStore::SetAsideDamagedFile() {
    std::error_code code;
    if (!std::filesystem::exists(_file, code)) {
        return;
    }
    for (int n = 1; n <= MaxSetAsideNames; ++n) {
        std::filesystem::path aside = _file.string() + ".damaged-" + std::to_string(n);
        // A number counts as taken if either file exists, because rename could replace an earlier
        // one: with .damaged-1 present, the store becomes .damaged-2.
        if (std::filesystem::exists(aside, code) || std::filesystem::exists(JournalOf(aside), code)) {
            continue;
        }
        std::filesystem::rename(_file, aside, code);
        if (code) {
            break;
        }
        // A journal belongs to its file: it moves too, so that the pair can still be examined together.
        if (std::filesystem::exists(JournalOf(_file), code)) {
            std::filesystem::rename(JournalOf(_file), JournalOf(aside), code);
        }
        _setAside = aside;
        Log::Error("The damaged preference store was kept as {}", aside.string());
        return;
    }
    Log::Error("The damaged preference store {} could not be moved aside ({})", _file.string(), code.message());
}

void PreferenceStore::CloseFile() {
    if (_db != nullptr) {
        sqlite3_close(_db);
        _db = nullptr;
    }
}

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    // The map's std::less<> allows lookup by string_view without building a string. get_if gives
    // null for another type, so a mismatch reads like a missing key.
    auto found = _values.find(key);
    return found != _values.end() ? std::get_if<T>(&found->second) : nullptr;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value != nullptr ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void PreferenceStore::Set(std::string_view key, Value value) {
    // Copied first and moved second; a later Set or DeleteKey of the same key overwrites the
    // pending entry.
    _values.insert_or_assign(std::string(key), value);
    _pending.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto found = _values.find(key);
    if (found != _values.end()) {
        _values.erase(found);
    }
    // Recorded even when memory lacks the key, since the file may hold a row that LoadRows
    // skipped.
    _pending.insert_or_assign(std::string(key), std::nullopt);
}

void PreferenceStore::DeleteAll() {
    _values.clear();
    // Earlier changes are moot once the rows go. Later ones collect again and are written after
    // the clear: DeleteAll then SetInt("a", 1) leaves only a.
    _pending.clear();
    _clearPending = true;
}

bool PreferenceStore::Commit() {
    if (!HasPendingWrites()) {
        return true;
    }
    if (_db == nullptr) {
        _pending.clear();  // memory is all there is; the loss was reported when the store opened
        _clearPending = false;
        return false;
    }
    std::string why;
    if (!WritePending(why)) {
        // Logged on the first failure of a streak only, as Commit may be retried many times.
        if (!_lastCommitFailed) {
            Log::Error("Preferences could not be saved to {} ({}); trying again next frame", _file.string(), why);
        }
        _lastCommitFailed = true;
        return false;
    }
    if (_lastCommitFailed) {
        Log::Info("Preferences are being saved again");
    }
    _lastCommitFailed = false;
    _pending.clear();
    _clearPending = false;
    return true;
}

bool PreferenceStore::WritePending(std::string& why) {
    // IMMEDIATE takes the write lock now, so a locked file fails here, before any row is touched
    // and with nothing to roll back.
    if (!Execute(_db, "BEGIN IMMEDIATE", why)) {
        return false;
    }
    bool ok = !_clearPending || Execute(_db, DeleteRows, why);
    for (auto it = _pending.begin(); ok && it != _pending.end(); ++it) {
        ok = RunWithKey(_db, it->second ? UpsertRow : DeleteRow, it->first, it->second);
    }
    if (ok && Execute(_db, "COMMIT", why)) {
        return true;
    }
    // RunWithKey reports no reason, so it is fetched here, before ROLLBACK replaces SQLite's last
    // error.
    if (why.empty()) {
        why = sqlite3_errmsg(_db);
    }
    std::string ignored;
    Execute(_db, "ROLLBACK", ignored);
    return false;
}

}  // namespace jv
