/*
 * Carries log entries from the engine's hook, over the worker, into a buffer, and lets the
 * device's identifier decide what becomes of them. OnLogMessageReceived filters on the logging
 * thread, BufferedAppend stores on the worker, and once access is open a notice goes to the
 * process-wide action queue that ExecuteOnMainThread empties. OnAdvertisingId either opens the
 * console and starts that drain, or calls Refuse. Teardown follows the same path in order: the
 * hook, the calls in flight, the worker, and only then the members they use.
 */
#include "devtools/InGameConsole.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <thread>
#include <vector>

#include "devtools/InGameConsoleViewManager.h"
#include "devtools/ListExtensions.h"
#include "devtools/StringExtensions.h"

namespace devtools {

// What the engine's log hook reaches. The hook may still be running on another thread when the console goes
// away, so it holds this shared state, and Shutdown waits for calls in flight before the console is freed.
struct InGameConsole::HookState {
    std::atomic<InGameConsole*> console{nullptr};
    std::atomic<int> callsInFlight{0};
    int hookId = 0;
};

namespace {

struct ProcessState {
    std::mutex instanceMutex;
    std::unique_ptr<InGameConsole> instance;
    InGameConsoleSettings pendingSettings;

    std::mutex mainThreadActionsMutex;
    std::deque<std::function<void()>> mainThreadActions;
};

ProcessState& Process() {
    static ProcessState state;
    return state;
}

InGameConsole* Instance() {
    return Process().instance.get();
}

bool IsExceptionOrAssert(jv::LogType type) {
    return type == jv::LogType::Exception || type == jv::LogType::Assert;
}

// Splits at dots and demands that each part parse completely: "1.10" gives {1, 10}, while "1..2",
// "1.2.", "1.2b" and a part too large for long all throw.
std::vector<long> ParseVersion(std::string_view version) {
    std::vector<long> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = version.find('.', start);
        const std::string_view part = version.substr(start, dot == std::string_view::npos ? dot : dot - start);
        long value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
            throw std::invalid_argument("not a version number: " + std::string(version));
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) {
            return parts;
        }
        start = dot + 1;
    }
}

}  // namespace

void InGameConsole::InGameConsoleInit() {
    InGameConsoleInit(Process().pendingSettings);
}

void InGameConsole::InGameConsoleInit(InGameConsoleSettings settings) {
    auto& process = Process();
    {
        // The lock covers only the creation. DeliverAdvertisingId takes the same non-recursive
        // mutex, so an identifier source that answers at once would deadlock if the request ran
        // under it.
        std::lock_guard lock(process.instanceMutex);
        if (process.instance) {
            return;
        }
        process.instance = std::make_unique<InGameConsole>(std::move(settings));
    }
    process.instance->AttachConsole();
    process.instance->DoAfterIDGotten();
}

void InGameConsole::Shutdown() {
    auto& process = Process();
    std::unique_ptr<InGameConsole> ending;
    {
        // Moving the instance out under the lock hides it from DeliverAdvertisingId. Destroying it
        // waits for the hook and the worker, so that happens with the lock free.
        std::lock_guard lock(process.instanceMutex);
        ending = std::move(process.instance);
    }
    ending.reset();
    // Cleared after the console is gone, because the worker's last appends may still have queued
    // notices.
    std::lock_guard lock(process.mainThreadActionsMutex);
    process.mainThreadActions.clear();
}

bool InGameConsole::Exists() {
    return Instance() != nullptr;
}

void InGameConsole::Configure(InGameConsoleSettings settings) {
    Process().pendingSettings = std::move(settings);
}

// The atomics are initialised from _settings, the argument having been moved from, so _settings
// must stay declared ahead of them. A limit of 0 or less becomes 1.
InGameConsole::InGameConsole(InGameConsoleSettings settings)
    : _settings(std::move(settings)),
      _stopAfterAnyException(_settings.stopAfterAnyException),
      _maxTrackedLogCount(std::max(1, _settings.maxTrackedLogCount)),
      _hook(std::make_shared<HookState>()),
      _worker(std::make_unique<LogWorker>()) {}

InGameConsole::~InGameConsole() {
    DeAttachConsole();
    // Once the pointer is null and the count is back at 0, no hook call can reach this object or
    // post to the worker, so the worker can be joined while the buffer and its lock still exist.
    while (_hook->callsInFlight.load() > 0) {
        std::this_thread::yield();
    }
    _worker.reset();  // finishes the appends already posted, then joins
    for (jv::SubscriptionId id : _configSubscriptions) {
        InGameConsoleConfig::LogTypeHandlingIsChanged.Unsubscribe(id);
        InGameConsoleConfig::MaxTrackedLogCountIsChanged.Unsubscribe(id);
        InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged.Unsubscribe(id);
    }
}

void InGameConsole::AttachConsole() {
    // The handlers check the hook's console pointer, so that detaching from a logging thread (which may not
    // touch main-thread events) silences them too.
    auto attached = [hook = _hook] { return hook->console.load() != nullptr; };
    _configSubscriptions.push_back(
        InGameConsoleConfig::LogTypeHandlingIsChanged.Subscribe(*this, [this, attached](LogTypeSet types) {
            if (attached()) {
                _allowedLogs = types.Bits();
            }
        }));
    _configSubscriptions.push_back(
        InGameConsoleConfig::MaxTrackedLogCountIsChanged.Subscribe(*this, [this, attached](int count) {
            if (attached()) {
                OnMaxTrackedLogCountChanged(count);
            }
        }));
    _configSubscriptions.push_back(
        InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged.Subscribe(*this, [this, attached](bool stop) {
            if (attached()) {
                _stopAfterAnyException = stop;
            }
        }));
    _hook->console = this;
    _hook->hookId = jv::Log::AddHook([hook = _hook](const jv::LogEntry& entry) {
        // Counted before the pointer is read: a call either sees null or is visible to the
        // destructor's wait. Reading first would leave a gap in which the console could be freed
        // under the call.
        ++hook->callsInFlight;
        if (InGameConsole* console = hook->console.load()) {
            console->OnLogMessageReceived(entry);
        }
        --hook->callsInFlight;
    });
}

void InGameConsole::DeAttachConsole() {
    // The exchange lets only one caller remove the hook, whether a logging thread, Refuse or the
    // destructor gets here first.
    if (_hook->console.exchange(nullptr) != nullptr) {
        jv::Log::RemoveHook(_hook->hookId);
    }
}

void InGameConsole::OnMaxTrackedLogCountChanged(int count) {
    _maxTrackedLogCount = std::max(1, count);
}

jv::Routine InGameConsole::RequestAdvertisingId(std::function<void(std::function<void(std::string)>)> request) {
    if (request) {
        // The callback captures no console. A late answer goes through DeliverAdvertisingId, which
        // looks up the instance of that moment.
        request([](std::string id) { DeliverAdvertisingId(id); });
    }
    co_await jv::NextFrame();
}

void InGameConsole::DoAfterIDGotten() {
    InGameConsoleViewManager::StartCoroutineOnMain(
        [request = _settings.requestAdvertisingId] { return RequestAdvertisingId(request); });
}

void InGameConsole::DeliverAdvertisingId(const std::string& advertisingId) {
    auto& process = Process();
    std::lock_guard lock(process.instanceMutex);
    if (process.instance) {
        process.instance->OnAdvertisingId(advertisingId);
    }
}

void InGameConsole::OnAdvertisingId(const std::string& advertisingId) {
    // An empty identifier also uses up the one decision and leads to Refuse; a listed one arriving
    // afterwards changes nothing.
    if (_decided.exchange(true)) {
        return;
    }
    const std::vector<std::string> allowed = InGameConsoleConfig::AllowedUsers();
    const bool listed =
        !advertisingId.empty() && std::find(allowed.begin(), allowed.end(), Sha256(advertisingId)) != allowed.end();
    if (!listed) {
        Refuse();
        return;
    }
    _access = ConsoleAccess::Open;
    InGameConsoleViewManager::Initialize();
    InGameConsoleViewManager::StartLoopedCoroutineOnMain([] { return HasMainThreadActions(); },
                                                         [] { return ExecuteOnMainThread(); });
}

void InGameConsole::Refuse() {
    DeAttachConsole();
    _access = ConsoleAccess::Refused;
    // Posted behind the appends already queued, so the worker drops the buffer after them; an
    // append that still arrives later finds _isActivelyTracking false and returns.
    _worker->Post([this] {
        std::lock_guard lock(_queueMutex);
        _logs.reset();
        _isActivelyTracking = false;
    });
}

void InGameConsole::OnLogMessageReceived(const jv::LogEntry& entry) {
    if (IsExceptionOrAssert(entry.type)) {
        ExceptionOccured.Raise();
        // Stored before detaching and without asking _allowedLogs, so the message that ends
        // capture is kept even when its type is not tracked. With the flag off, it passes through
        // the ordinary filter below.
        if (_stopAfterAnyException) {
            AddLogThreaded(entry);
            DeAttachConsole();
            return;
        }
    }
    if (LogTypeSet::FromBits(_allowedLogs).Contains(entry.type)) {
        AddLogThreaded(entry);
    }
}

void InGameConsole::AddLogThreaded(jv::LogEntry entry) {
    _worker->Post([this, entry = std::move(entry)]() mutable { BufferedAppend(std::move(entry)); });
}

void InGameConsole::BufferedAppend(jv::LogEntry entry) {
    std::lock_guard lock(_queueMutex);
    if (!_isActivelyTracking || !_logs) {
        return;
    }
    // Makes room for one more entry. With 200 stored and a limit of 200, excess is 0 and one entry
    // goes. If the limit has since fallen to 50, excess is 150, 151 go, and the append brings the
    // count to 50, so a lowered limit takes effect at the next append. The limit is at least 1,
    // which keeps the number dropped within the number stored.
    const long excess = static_cast<long>(_logs->size()) - _maxTrackedLogCount;
    if (excess >= 0) {
        DropFromListStart(*_logs, static_cast<std::size_t>(excess + 1));
    }
    EnqueueToList(*_logs, std::move(entry));
    // Until the console is open no view listens and nothing drains the queue; queuing would only grow it.
    if (_access == ConsoleAccess::Open) {
        const bool shifted = excess >= 0;
        RunOnMainThread([shifted] { shifted ? LogsShifted.Raise() : LogCountChanged.Raise(); });
    }
}

std::size_t InGameConsole::LogCount() {
    InGameConsole* console = Instance();
    if (!console) {
        return 0;
    }
    std::lock_guard lock(console->_queueMutex);
    return console->_logs ? console->_logs->size() : 0;
}

// Index 0 is the oldest entry. LogCount and this call lock separately, so an index taken from the
// count can be out of date; past the end it gives false and leaves entry unchanged.
bool InGameConsole::TryGetLogItem(int index, jv::LogEntry& entry) {
    InGameConsole* console = Instance();
    if (!console || index < 0) {
        return false;
    }
    std::lock_guard lock(console->_queueMutex);
    if (!console->_logs || static_cast<std::size_t>(index) >= console->_logs->size()) {
        return false;
    }
    entry = (*console->_logs)[static_cast<std::size_t>(index)];
    return true;
}

bool InGameConsole::StopAfterAnyException() {
    InGameConsole* console = Instance();
    return console ? console->_stopAfterAnyException.load() : InGameConsoleSettings{}.stopAfterAnyException;
}

ConsoleAccess InGameConsole::Access() {
    InGameConsole* console = Instance();
    return console ? console->_access.load() : ConsoleAccess::Undecided;
}

bool InGameConsole::IsCapturing() {
    InGameConsole* console = Instance();
    return console && console->_hook->console.load() != nullptr;
}

void InGameConsole::RunOnMainThread(std::function<void()> action) {
    auto& process = Process();
    std::lock_guard lock(process.mainThreadActionsMutex);
    process.mainThreadActions.push_back(std::move(action));
}

void InGameConsole::RunCoroutineOnMainThread(std::function<jv::Routine()> factory) {
    InGameConsoleViewManager::StartCoroutineOnMain(std::move(factory));
}

bool InGameConsole::HasMainThreadActions() {
    return PendingMainThreadActions() > 0;
}

std::size_t InGameConsole::PendingMainThreadActions() {
    auto& process = Process();
    std::lock_guard lock(process.mainThreadActionsMutex);
    return process.mainThreadActions.size();
}

jv::Routine InGameConsole::ExecuteOnMainThread() {
    auto& process = Process();
    for (;;) {
        std::function<void()> action;
        {
            // Held only while taking one action, so an action may itself call RunOnMainThread;
            // what it posts runs in this same pass.
            std::lock_guard lock(process.mainThreadActionsMutex);
            if (process.mainThreadActions.empty()) {
                break;
            }
            action = DequeueFromList(process.mainThreadActions);
        }
        try {
            action();
        } catch (const std::exception& error) {
            jv::Log::Exception("In-game console: a main-thread action failed: {}", error.what());
        }
    }
    co_await jv::NextFrame();
}

bool InGameConsole::IsVersionGreaterThanOrEqual(std::string_view thisVersion, std::string_view fromVersion) {
    const std::vector<long> these = ParseVersion(thisVersion);
    const std::vector<long> from = ParseVersion(fromVersion);
    // Numbers decide, not text: "1.10" beats "1.9" because 10 > 9. With equal shared parts the
    // length decides, so "1.2.0" against "1.2" is true and "1.2" against "1.2.0" is false.
    const std::size_t shorter = std::min(these.size(), from.size());
    for (std::size_t i = 0; i < shorter; ++i) {
        if (these[i] != from[i]) {
            return these[i] > from[i];
        }
    }
    return these.size() >= from.size();
}

void InGameConsole::FlushCapture() {
    if (InGameConsole* console = Instance()) {
        console->_worker->Flush();
    }
}

}  // namespace devtools
