#pragma once
// The engine log. Any thread may write; every entry goes to each hook on the thread that wrote it,
// so a hook must be thread-safe. Entries of type Warning and above also go to standard error.
//
// Types are numbered as the developer console expects: Error 0, Assert 1, Warning 2, Log 3, Exception 4.

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace jv {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

std::string_view LogTypeName(LogType type);

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::string stackTrace;  // where the entry came from, when known
};

class Log {
public:
    using Hook = std::function<void(const LogEntry&)>;

    static void Write(LogType type, std::string message, std::string stackTrace = {});

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Exception(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Exception, fmt::format(format, std::forward<Args>(args)...));
    }

    // Returns an id for RemoveHook. Hooks run in the order they were added.
    static int AddHook(Hook hook);
    static void RemoveHook(int id);

    // Entries below this type's severity are not echoed to standard error (hooks still get them).
    // Severity order: Log < Warning < Error = Assert = Exception.
    static void SetEchoLevel(LogType lowest);
};

}  // namespace jv
