/*
 * Sends each log entry to standard error, if it is severe enough, and then to the registered
 * hooks. One table, made on first use, holds the hooks, the next id and the echo threshold, and
 * its mutex guards them all. Ids only count up, so a stale id can't remove a hook added later.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace jv {
namespace {

struct HookTable {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Hook>> hooks;
    int nextId = 1;
    int echoSeverity = 1;
};

HookTable& Table() {
    static HookTable table;
    return table;
}

// The enum's values don't rank the types (Error is 0, Log is 3), so thresholds are compared
// through this mapping.
int Severity(LogType type) {
    switch (type) {
        case LogType::Log:
            return 0;
        case LogType::Warning:
            return 1;
        default:
            return 2;
    }
}

}  // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

void Log::Write(LogType type, std::string message, std::string stackTrace) {
    LogEntry entry{type, std::move(message), std::move(stackTrace)};
    std::vector<Hook> hooks;
    {
        auto& table = Table();
        std::lock_guard lock(table.mutex);
        if (Severity(type) >= table.echoSeverity) {
            // data() is enough for %s because the names are string literals, which end in a null.
            std::fprintf(stderr, "[%s] %s\n", LogTypeName(type).data(), entry.message.c_str());
        }
        // A hook that another thread removes after this copy is made still gets this entry.
        hooks.reserve(table.hooks.size());
        for (auto& [id, hook] : table.hooks) {
            hooks.push_back(hook);
        }
    }
    // Hooks run outside the lock so that a hook may itself log or add hooks.
    for (auto& hook : hooks) {
        hook(entry);
    }
}

int Log::AddHook(Hook hook) {
    auto& table = Table();
    std::lock_guard lock(table.mutex);
    table.hooks.emplace_back(table.nextId, std::move(hook));
    return table.nextId++;
}

void Log::RemoveHook(int id) {
    auto& table = Table();
    std::lock_guard lock(table.mutex);
    std::erase_if(table.hooks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEchoLevel(LogType lowest) {
    auto& table = Table();
    std::lock_guard lock(table.mutex);
    table.echoSeverity = Severity(lowest);
}

}  // namespace jv
