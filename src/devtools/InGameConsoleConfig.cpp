/*
 * Raises an event for each setting change and reads the allow-list text afresh on request. The
 * text comes from a replaceable source function held in one mutex-guarded slot, or from the
 * built-in resource while that slot is empty. Text that is absent or does not parse into the
 * expected shape ends as an empty list, so callers of AllowedUsers need no error path for it.
 */
#include "devtools/InGameConsoleConfig.h"

#include <mutex>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "devtools/BuiltInResources.h"
#include "devtools/ConsoleBindings.h"
#include "devtools/InGameConsole.h"

namespace devtools {
namespace {

struct SourceSlot {
    std::mutex mutex;
    InGameConsoleConfig::ConfigSource source;
};

SourceSlot& Source() {
    static SourceSlot slot;
    return slot;
}

// The source function runs while the lock is held, so it must not call SetConfigSource or
// AllowedUsers itself: the mutex is not recursive.
std::optional<std::string> ReadConfigText() {
    auto& slot = Source();
    std::lock_guard lock(slot.mutex);
    if (slot.source) {
        return slot.source();
    }
    return BuiltInResource(InGameConsoleConfig::ConfigResourcePath);
}

}  // namespace

InGameConsoleConfigObject InGameConsoleConfigObject::Deserialize(std::string_view configAsJson) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object.
    // Syntax errors and wrong shapes therefore leave through the same throw below.
    const auto json = nlohmann::json::parse(configAsJson, nullptr, false);
    if (!json.is_object() || !json.contains("_hashedIDFAs") || !json["_hashedIDFAs"].is_array()) {
        throw std::invalid_argument("the console's allow-list is not an object with an array \"_hashedIDFAs\"");
    }
    std::vector<std::string> digests;
    for (const auto& item : json["_hashedIDFAs"]) {
        if (!item.is_string()) {
            throw std::invalid_argument("the console's allow-list holds an entry that is not a string");
        }
        digests.push_back(item.get<std::string>());
    }
    return InGameConsoleConfigObject(std::move(digests));
}

void InGameConsoleConfig::SetTrackingLogTypes(bool trackError, bool trackAssert, bool trackWarning, bool trackLog,
                                              bool trackException) {
    // Starts from the empty set, so five false flags still raise the event, with no type in it.
    LogTypeSet types = LogTypeSet::None();
    const std::pair<bool, jv::LogType> flags[] = {
        {trackError, jv::LogType::Error},         {trackAssert, jv::LogType::Assert},
        {trackWarning, jv::LogType::Warning},     {trackLog, jv::LogType::Log},
        {trackException, jv::LogType::Exception},
    };
    for (const auto& [track, type] : flags) {
        if (track) {
            types.Add(type);
        }
    }
    LogTypeHandlingIsChanged.Raise(types);
}

void InGameConsoleConfig::SetMaxTrackedLogCount(int maxTrackedLogCount) {
    MaxTrackedLogCountIsChanged.Raise(maxTrackedLogCount);
}

bool InGameConsoleConfig::StopAfterAnyException() {
    return InGameConsole::StopAfterAnyException();
}

void InGameConsoleConfig::SetStopAfterAnyException(bool stop) {
    // Without a console the flag reads true, so setting true raises nothing then, while setting
    // false does raise the event.
    if (stop != InGameConsole::StopAfterAnyException()) {
        StopAfterAnyExceptionFlagIsChanged.Raise(stop);
    }
}

std::vector<std::string> InGameConsoleConfig::AllowedUsers() {
    const std::optional<std::string> text = ReadConfigText();
    if (!text) {
        return {};
    }
    try {
        return InGameConsoleConfigObject::Deserialize(*text).AllowedUserAdIds();
    } catch (const std::invalid_argument& error) {
        jv::Log::Warning("In-game console: {}; no device is allowed", error.what());
        return {};
    }
}

void InGameConsoleConfig::SetConfigSource(ConfigSource source) {
    auto& slot = Source();
    std::lock_guard lock(slot.mutex);
    // An empty function brings the built-in resource back, because ReadConfigText tests the slot
    // before calling it.
    slot.source = std::move(source);
}

void InGameConsoleConfig::BindCommands(ConsoleBindings& bind) {
    // The names label the parameters by position, so they must stay in the order of the function's
    // arguments.
    bind.Method("Set Tracking Log Types", "In Game Console", &SetTrackingLogTypes,
                {{.name = "trackError"},
                 {.name = "trackAssert"},
                 {.name = "trackWarning"},
                 {.name = "trackLog"},
                 {.name = "trackException"}});
    bind.Method("Set Buffered Log Count", "In Game Console", &SetMaxTrackedLogCount, {{.name = "maxTrackedLogCount"}});
    bind.Property("Stop Tracking After An Exception", "In Game Console", &StopAfterAnyException,
                  &SetStopAfterAnyException);
}

}  // namespace devtools
