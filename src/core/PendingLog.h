/*
 * Formats a message with fmt and passes the finished text, with its severity, to the single Write
 * that all four helpers share.
 */
#pragma once
// Stand-in for the engine log until it is available here; same call shape as jv::Log.

#include <functional>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace MiniGameSystem {

// The values do not rank severity: Exception is 4, yet Log is 3 and Error 0.
enum class PendingLogType { Error = 0, Warning = 2, Log = 3, Exception = 4 };

class PendingLog {
public:
    using Hook = std::function<void(PendingLogType, const std::string&)>;

    static void Write(PendingLogType type, const std::string& message);
    // Keep the returned id, since RemoveHook needs it; an id that is not registered is ignored
    // there.
    static int AddHook(Hook hook);
    static void RemoveHook(int id);

    // For example, Info("{} of {}", 2, 5) hands "2 of 5" to the hooks, but nothing to stderr.
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(PendingLogType::Log, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(PendingLogType::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(PendingLogType::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Exception(fmt::format_string<Args...> format, Args&&... args) {
        Write(PendingLogType::Exception, fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace MiniGameSystem
