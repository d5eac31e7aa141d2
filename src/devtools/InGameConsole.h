#pragma once
// The developer console's core: log capture and the decision whether this device may see the console.
//
// One instance per process, made by the start-up hook InGameConsoleInit (after the first scene has loaded)
// and ended by Shutdown at exit. From then on every message the engine logs, on any thread, is captured into
// a bounded buffer (oldest first, at most MaxTrackedLogCount entries). Meanwhile the core asks the
// attribution client for the advertising identifier and looks its SHA-256 digest up in the allow-list
// (InGameConsoleConfig::AllowedUsers):
// - listed: the console opens; the views are built on the main thread and notices reach them from then on;
// - absent, empty or not listed (a missing or invalid list lists nobody): capture stops and the buffer is
//   dropped, so an unlisted device keeps nothing;
// - no identifier source, or no answer: the core stays undecided and keeps capturing.
// While undecided no notice is queued for the main thread, because no view exists to hear it and nothing
// drains the queue: memory stays bounded by the buffer.
//
// An exception or assert message raises ExceptionOccured on the logging thread; with StopAfterAnyException
// on (the default) it is stored whatever the tracked types are, and capture then ends for the run.
//
// Threads: logging threads only look at atomics and post to the one worker queue (LogWorker), which does the
// buffered appends under the buffer lock, posting each append's notice under that same lock so notices keep
// the appends' order. Lock order: buffer lock before the main-thread action lock.

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/InGameConsoleConfig.h"
#include "devtools/LogWorker.h"
#include "devtools/ThreadSafeEvent.h"
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/time/Routine.h"

namespace devtools {

enum class ConsoleAccess { Undecided, Open, Refused };

struct InGameConsoleSettings {
    // Asks the attribution client for the device's advertising identifier; the client calls back once, on
    // any thread. Empty when the build has no client: the console then stays undecided.
    std::function<void(std::function<void(std::string)>)> requestAdvertisingId;
    bool stopAfterAnyException = true;
    int maxTrackedLogCount = 200;  // entries; never below 1
};

class InGameConsole : public jv::Owner {
public:
    // Raised on the logging thread for every exception or assert message, before it is stored.
    static inline ThreadSafeEvent ExceptionOccured;
    // Raised on the main thread after an append that dropped nothing, or that dropped the oldest entries.
    static inline jv::Event<> LogCountChanged;
    static inline jv::Event<> LogsShifted;

    // The start-up hook. Creates the instance (once) and starts the identifier request.
    static void InGameConsoleInit();
    static void InGameConsoleInit(InGameConsoleSettings settings);
    // Stops capture, joins the worker and forgets the instance; at exit, and between tests.
    static void Shutdown();
    static bool Exists();

    // Settings for the next InGameConsoleInit without arguments (the application sets the identifier source).
    static void Configure(InGameConsoleSettings settings);

    static std::size_t LogCount();
    static bool TryGetLogItem(int index, jv::LogEntry& entry);
    static bool StopAfterAnyException();
    static ConsoleAccess Access();
    static bool IsCapturing();

    // Work for the main thread, run in posting order by the console's drain; any thread may post.
    static void RunOnMainThread(std::function<void()> action);
    static void RunCoroutineOnMainThread(std::function<jv::Routine()> factory);
    static bool HasMainThreadActions();
    static std::size_t PendingMainThreadActions();
    // The drain: a routine that runs every queued action, then waits one frame.
    static jv::Routine ExecuteOnMainThread();

    // Compares dotted version numbers part by part over the shorter length; with all compared parts equal, true
    // exactly when thisVersion has at least as many parts. Throws std::invalid_argument for a part that is not a
    // decimal integer.
    static bool IsVersionGreaterThanOrEqual(std::string_view thisVersion, std::string_view fromVersion);

    // The allow-list check for one identifier, on the thread that delivered it. Public for the identifier
    // callback and for tests; only the first decision counts.
    void OnAdvertisingId(const std::string& advertisingId);
    // Hands an identifier to the console that exists when it arrives (none: it is ignored).
    static void DeliverAdvertisingId(const std::string& advertisingId);

    // Waits until every captured message so far sits in the buffer; for tests.
    static void FlushCapture();

    explicit InGameConsole(InGameConsoleSettings settings);
    ~InGameConsole() override;

private:
    struct HookState;

    void AttachConsole();
    void DeAttachConsole();
    void DoAfterIDGotten();
    static jv::Routine RequestAdvertisingId(std::function<void(std::function<void(std::string)>)> request);
    void OnLogMessageReceived(const jv::LogEntry& entry);
    void AddLogThreaded(jv::LogEntry entry);
    void BufferedAppend(jv::LogEntry entry);
    void Refuse();
    void OnMaxTrackedLogCountChanged(int count);

    InGameConsoleSettings _settings;
    std::atomic<bool> _stopAfterAnyException;
    std::atomic<int> _maxTrackedLogCount;
    std::atomic<std::uint8_t> _allowedLogs{LogTypeSet::All().Bits()};
    std::atomic<ConsoleAccess> _access{ConsoleAccess::Undecided};
    std::atomic<bool> _decided{false};

    std::mutex _queueMutex;
    std::optional<std::deque<jv::LogEntry>> _logs{std::in_place};
    bool _isActivelyTracking = true;

    std::shared_ptr<HookState> _hook;
    std::vector<jv::SubscriptionId> _configSubscriptions;
    std::unique_ptr<LogWorker> _worker;
};

}  // namespace devtools
