#pragma once
// The player's key-value preferences (game progress, settings), kept in one SQLite file.
//
// Contract:
// - Every read and write works on memory at once; a read always sees the latest write.
// - Writes reach the file only through Commit, which the loop calls at the end of each frame, or Save, which
//   a caller uses to flush at once. Either writes everything pending in one transaction, so after a kill the
//   file holds the state at the end of some whole frame: a level is never paid but not advanced.
// - Each value has one type: int, float or text. A typed read of a key that holds another type, or none,
//   gives the fallback.
// - A file that cannot be read as a store (garbage, cut short, wrong table, unreadable) is moved aside under
//   "<name>.damaged-<n>", never deleted, the move is logged, and a fresh store starts. If no fresh file can be
//   made either, the store keeps working in memory only (IsPersistent is false) and says so once.
// - A commit that fails (a full disk) is logged, keeps its writes pending and is tried again at the next one.
//
// Main thread only.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace jv {

class PreferenceStore {
public:
    static constexpr std::string_view FileName = "preferences.sqlite3";

    explicit PreferenceStore(std::filesystem::path file);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    ~PreferenceStore();  // commits what is pending

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Both write every pending change in one transaction; true when the file now matches memory.
    bool Commit();
    bool Save() { return Commit(); }

    bool HasPendingWrites() const { return _clearPending || !_pending.empty(); }
    bool IsPersistent() const { return _db != nullptr; }
    // Where a damaged file was moved at start, or empty.
    const std::filesystem::path& SetAsidePath() const { return _setAside; }

private:
    using Value = std::variant<int, float, std::string>;

    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    bool OpenFile(std::string& why);
    bool LoadRows(std::string& why);
    void SetAsideDamagedFile();
    bool WritePending(std::string& why);
    void CloseFile();

    std::filesystem::path _file;
    std::filesystem::path _setAside;
    sqlite3* _db = nullptr;
    std::map<std::string, Value, std::less<>> _values;
    std::map<std::string, std::optional<Value>, std::less<>> _pending;  // nullopt: delete the key
    bool _clearPending = false;
    bool _lastCommitFailed = false;
};

}  // namespace jv
