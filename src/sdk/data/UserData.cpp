/*
 * Holds the user's values in memory and saves them as one JSON object in UTF-16. Init reads the
 * file and subscribes; Save changes the map, runs the key's callbacks and marks a change, which
 * the next late update turns into a snapshot for the Writer thread. ForceSave waits for its
 * snapshot to be dealt with. The writer works on its own copy of the map, so disk work holds up
 * neither loads nor saves. After DeleteUserData no snapshot is written.
 */
#include "sdk/data/UserData.h"

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PreferenceStore.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/data/Utf16.h"

namespace com::quenzar::sdk {
namespace {

using Store = std::map<std::string, Value, std::less<>>;

// The single background writer: takes the newest snapshot and writes it through a temporary file.
class Writer {
public:
    ~Writer() { Stop(); }

    // Returns the generation that will have been written once this snapshot is on disk.
    std::uint64_t Submit(std::filesystem::path file, Store snapshot) {
        std::unique_lock lock(_mutex);
        if (_closed) {
            // This generation is already reached, so a WaitFor on it returns at once.
            return _written;
        }
        // Replaces a snapshot not yet taken, which loses nothing because a snapshot is the whole
        // store. With 1 being written, 2 and 3 arrive: 2 is dropped, and writing 3 moves _written
        // from 1 to 3, which also frees whoever waits for 2.
        _pending = Job{std::move(file), std::move(snapshot)};
        ++_submitted;
        if (!_thread.joinable()) {
            _thread = std::thread([this] { Loop(); });
        }
        _wake.notify_all();
        return _submitted;
    }

    void WaitFor(std::uint64_t generation) {
        std::unique_lock lock(_mutex);
        // Closing ends the wait too, since a dropped snapshot would never raise _written.
        _done.wait(lock, [&] { return _written >= generation || _closed; });
    }

    void WaitForAll() {
        std::unique_lock lock(_mutex);
        _done.wait(lock, [&] { return _written >= _submitted || _closed; });
    }

    // No snapshot is written after this returns.
    void Close() {
        std::unique_lock lock(_mutex);
        _closed = true;
        _pending.reset();
        _wake.notify_all();
        _done.wait(lock, [&] { return !_busy; });
    }

    // Lets a pending snapshot be written before the thread ends, unless the writer is closed. The
    // lock is given up before join, because Loop needs it to finish; holding it would deadlock.
    void Stop() {
        {
            std::unique_lock lock(_mutex);
            _stopping = true;
            _wake.notify_all();
        }
        if (_thread.joinable()) {
            _thread.join();
        }
    }

    int Writes() const { return _writes.load(); }

private:
    struct Job {
        std::filesystem::path file;
        Store snapshot;
    };

    void Loop() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [&] { return _stopping || (_pending && !_closed); });
            if (!_pending || _closed) {
                return;
            }
            Job job = std::move(*_pending);
            _pending.reset();
            // Read under the same lock that took the job, so it is this job's number; a Submit
            // during the write gets a higher one.
            const std::uint64_t generation = _submitted;
            _busy = true;
            lock.unlock();
            Write(job);
            lock.lock();
            _busy = false;
            // Advances after a failed write as well, or ForceSave would wait forever; _writes
            // counts the successes.
            _written = generation;
            _done.notify_all();
            if (_stopping && !_pending) {
                return;
            }
        }
    }

    void Write(const Job& job);

    // Guards _pending, the two generation counters and the three flags.
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::optional<Job> _pending;
    std::thread _thread;
    std::uint64_t _submitted = 0;
    std::uint64_t _written = 0;
    bool _busy = false;
    bool _closed = false;
    bool _stopping = false;
    std::atomic<int> _writes{0};
};

// Number types are not kept: an int32 5 is written as 5 and read back by FromFileJson as int64, a
// float as double.
nlohmann::json ToFileJson(const Value& value) {
    if (value.Empty()) {
        return nullptr;
    }
    if (const auto* text = value.TryAs<std::string>()) {
        return *text;
    }
    if (const auto* flag = value.TryAs<bool>()) {
        return *flag;
    }
    if (value.Is<float>() || value.Is<double>()) {
        return ToDouble(value);  // nlohmann writes a whole double as 30.0
    }
    if (const auto* json = value.TryAs<nlohmann::json>()) {
        return *json;
    }
    if (const auto* texts = value.TryAs<TextArray>()) {
        return *texts;
    }
    if (const auto* ints = value.TryAs<IntArray>()) {
        return *ints;
    }
    // Has its own case because ToInt64 refuses this type and the number would become text.
    if (value.Is<std::uint64_t>()) {
        return value.As<std::uint64_t>();
    }
    try {
        return ToInt64(value);
    } catch (const BadValueType&) {
        // Falls back to text, since an exception leaving the writer thread would end the process.
        return ToText(value);
    }
}

Value FromFileJson(const nlohmann::json& json) {
    if (json.is_null()) {
        return {};
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    // Asked before is_number, which is true for integers too and would turn them into doubles.
    if (json.is_number_integer()) {
        return json.get<std::int64_t>();
    }
    if (json.is_number()) {
        return json.get<double>();
    }
    return json;
}

void Writer::Write(const Job& job) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : job.snapshot) {
        object[key] = ToFileJson(value);
    }
    std::string error;
    // Malformed UTF-8 is replaced, as dump would otherwise throw on it.
    const std::string bytes = Utf8ToUtf16Le(object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!jv::WriteFileAtomically(job.file, bytes, &error)) {
        jv::Log::Error("[QuenzarSDK] -> User data could not be written: {}", error);
        return;
    }
    ++_writes;
}

struct UserDataState {
    std::filesystem::path dataPath;
    std::mutex dataMutex;  // guards `data` against the snapshot taken for a write
    Store data;
    std::map<std::string, std::vector<DataCallback>, std::less<>> dataChangeCallbacks;
    std::set<std::string, std::less<>> convertedPlayerPrefKeys;
    std::string fileBytes;  // the file as read at start, kept in case a value in it proves wrongly typed
    bool wrongTypeKept = false;
    bool hasChanges = false;
    bool deleted = false;
    std::unique_ptr<Writer> writer = std::make_unique<Writer>();
};

UserDataState& State() {
    static UserDataState state;
    return state;
}

void ReadFile(UserDataState& state) {
    std::ifstream in(state.dataPath, std::ios::binary);
    if (!in) {
        return;  // no file yet: an empty store
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    state.fileBytes = bytes.str();
    const std::string text = Utf16ToUtf8(state.fileBytes);
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        return;
    }
    // With exceptions off, a text that does not parse comes back as discarded. A literal null
    // counts as an empty store, not as damage.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_null() && !json.is_discarded()) {
        return;
    }
    if (json.is_discarded() || !json.is_object()) {
        // Some platforms refuse to rename a file that is still open.
        in.close();
        const auto moved = jv::SetDamagedFileAside(state.dataPath);
        jv::Log::Warning("[QuenzarSDK] -> User data file did not parse; moved aside to {}", moved.string());
        return;
    }
    for (const auto& [key, value] : json.items()) {
        state.data[key] = FromFileJson(value);
    }
}

}  // namespace

void UserData::Init() {
    UserDataState& state = State();
    state.dataPath = SdkEnvironment::Current().persistentDataPath / FileName;
    ReadFile(state);
    // Runs once a frame, so many saves within it share one write.
    QuenzarSDK::AddListener("Unity_OnLateUpdate", NoArgCallback::Of(&UserData::SaveIfUpdated));
    // The system may end an application in the background, so these two block until the write has
    // been tried.
    QuenzarSDK::AddListener("Unity_OnApplicationFocusFalse", NoArgCallback::Of(&UserData::ForceSave));
    QuenzarSDK::AddListener("Unity_OnApplicationPauseTrue", NoArgCallback::Of(&UserData::ForceSave));
}

void UserData::Save(std::string_view key, Value value) {
    UserDataState& state = State();
    {
        // Released before the callbacks run: one that loads or saves would otherwise lock the same
        // mutex again and hang.
        std::lock_guard lock(state.dataMutex);
        state.data[std::string(key)] = value;
    }
    if (const auto found = state.dataChangeCallbacks.find(key); found != state.dataChangeCallbacks.end()) {
        const auto callbacks = found->second;  // a callback may change the list
        for (const auto& callback : callbacks) {
            callback(value);
        }
    }
    state.hasChanges = true;
}

Value UserData::Stored(std::string_view key) {
    UserDataState& state = State();
    std::lock_guard lock(state.dataMutex);
    const auto found = state.data.find(key);
    // Returns a copy, because a reference would be used after the lock is gone.
    return found == state.data.end() ? Value() : found->second;
}

bool UserData::HasKey(std::string_view key) {
    UserDataState& state = State();
    std::lock_guard lock(state.dataMutex);
    return state.data.contains(key);
}

double UserData::LoadDouble(std::string_view key, double defaultValue) {
    if (!HasKey(key)) {
        return defaultValue;
    }
    const Value stored = Stored(key);
    return stored.Empty() ? 0.0 : Load<double>(key, defaultValue);
}

void UserData::ReportWrongType(std::string_view key, const std::string& why) {
    UserDataState& state = State();
    jv::Log::Warning("[QuenzarSDK] -> User data key {} holds a value of the wrong type ({}); using the default", key,
                     why);
    if (state.wrongTypeKept || state.fileBytes.empty()) {
        return;
    }
    // Kept once per run, before later saves overwrite the file; set ahead of the copy, so a failed
    // copy is not tried again.
    state.wrongTypeKept = true;
    const auto copy = jv::FreeDamagedName(state.dataPath);
    if (!copy.empty() && jv::WriteFileAtomically(copy, state.fileBytes)) {
        jv::Log::Warning("[QuenzarSDK] -> User data file as read is kept as {}", copy.string());
    }
}

Value UserData::Load(std::string_view key) {
    if (!HasKey(key)) {
        throw MissingKeyError("The given key '" + std::string(key) + "' was not present in the dictionary.");
    }
    return Stored(key);
}

namespace {

// The first load of a key takes the value from the preferences and saves it; later ones read the
// store. Without a preference store it is a plain Load and the key stays unmarked.
template <class T, class Read>
T ImportOnce(std::string_view key, T defaultValue, Read read) {
    auto& converted = State().convertedPlayerPrefKeys;
    jv::PreferenceStore* preferences = SdkEnvironment::Current().preferences;
    if (converted.contains(key) || !preferences) {
        return UserData::Load<T>(key, defaultValue);
    }
    // Marked before Save, whose callbacks may load the same key: that load then reads the stored
    // value instead of importing again.
    converted.emplace(key);
    T value = read(*preferences);
    UserData::Save(key, value);
    return value;
}

}  // namespace

std::int32_t UserData::LoadIntFromPreferences(std::string_view key, std::int32_t defaultValue) {
    return ImportOnce<std::int32_t>(key, defaultValue,
                                    [&](jv::PreferenceStore& p) { return p.GetInt(key, defaultValue); });
}

float UserData::LoadFloatFromPreferences(std::string_view key, float defaultValue) {
    return ImportOnce<float>(key, defaultValue, [&](jv::PreferenceStore& p) { return p.GetFloat(key, defaultValue); });
}

std::string UserData::LoadStringFromPreferences(std::string_view key, std::string_view defaultValue) {
    return ImportOnce<std::string>(key, std::string(defaultValue),
                                   [&](jv::PreferenceStore& p) { return p.GetString(key, defaultValue); });
}

void UserData::AddAlteringCallback(std::string_view key, DataCallback callback) {
    State().dataChangeCallbacks[std::string(key)].push_back(std::move(callback));
}

void UserData::RemoveAlteringCallback(std::string_view key, const DataCallback& callback) {
    auto& callbacks = State().dataChangeCallbacks;
    const auto found = callbacks.find(key);
    if (found == callbacks.end()) {
        return;
    }
    auto& list = found->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->SameAs(callback)) {
            list.erase(it);
            // Leaves after one match, as erase has made the iterator invalid; an equal callback
            // added twice needs two removals.
            return;
        }
    }
}

void UserData::StartWrite() {
    UserDataState& state = State();
    if (state.deleted) {
        return;
    }
    Store snapshot;
    {
        std::lock_guard lock(state.dataMutex);
        snapshot = state.data;
    }
    state.writer->Submit(state.dataPath, std::move(snapshot));
}

void UserData::SaveIfUpdated() {
    UserDataState& state = State();
    if (!state.hasChanges) {
        return;
    }
    state.hasChanges = false;
    StartWrite();
}

// Writes even when nothing has changed, and returns once that snapshot or a newer one was tried,
// or the writer was closed.
void UserData::ForceSave() {
    UserDataState& state = State();
    if (state.deleted) {
        return;
    }
    Store snapshot;
    {
        std::lock_guard lock(state.dataMutex);
        snapshot = state.data;
    }
    state.writer->WaitFor(state.writer->Submit(state.dataPath, std::move(snapshot)));
}

void UserData::ForceSyncSaveData() {
    ForceSave();
}

void UserData::DeleteUserData() {
    UserDataState& state = State();
    // The order matters: the flag stops new snapshots, Close waits out the running write, and then
    // the file is removed; a later write would bring it back.
    state.deleted = true;
    state.writer->Close();
    std::error_code error;
    std::filesystem::remove(state.dataPath, error);
    if (jv::PreferenceStore* preferences = SdkEnvironment::Current().preferences) {
        // Cleared as well, or the preference loads would import the old values in the next run.
        preferences->DeleteAll();
        preferences->Save();
    }
    jv::Engine::RequestQuit();
}

std::filesystem::path UserData::FilePath() {
    return State().dataPath;
}
int UserData::WriteCount() {
    return State().writer->Writes();
}
void UserData::WaitForWriter() {
    State().writer->WaitForAll();
}

void UserData::ShutdownForTests() {
    UserDataState& state = State();
    state.writer->Stop();
    // A stopped writer keeps _stopping set, so a thread it started again would end after one job;
    // a fresh one takes its place.
    state.writer = std::make_unique<Writer>();
    std::lock_guard lock(state.dataMutex);
    state.data.clear();
    state.dataChangeCallbacks.clear();
    state.convertedPlayerPrefKeys.clear();
    state.hasChanges = false;
    state.deleted = false;
}

}  // namespace com::quenzar::sdk
