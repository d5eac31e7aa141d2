/*
 * Writes each message except plain Log ones to stderr, then hands every message to the registered
 * hooks in ascending id order.
 */
#include "core/PendingLog.h"

#include <cstdio>
#include <map>

namespace MiniGameSystem {
namespace {
// Being a function-local static, the map is built on first use, even during static initialisation.
std::map<int, PendingLog::Hook>& Hooks() {
    static std::map<int, PendingLog::Hook> hooks;
    return hooks;
}
int nextHookId = 1;
}  // namespace

void PendingLog::Write(PendingLogType type, const std::string& message) {
    if (type != PendingLogType::Log) {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
    for (auto& [id, hook] : Hooks()) {
        hook(type, message);
    }
}

int PendingLog::AddHook(Hook hook) {
    Hooks()[nextHookId] = std::move(hook);
    return nextHookId++;
}

void PendingLog::RemoveHook(int id) {
    Hooks().erase(id);
}

}  // namespace MiniGameSystem
