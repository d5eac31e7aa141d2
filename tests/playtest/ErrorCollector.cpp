#include "playtest/ErrorCollector.h"

#include "engine/base/Log.h"

namespace playtest {

ErrorCollector::ErrorCollector() {
    _hook = jv::Log::AddHook([this](const jv::LogEntry& entry) {
        if (entry.type == jv::LogType::Log || entry.type == jv::LogType::Warning) {
            return;
        }
        std::lock_guard lock(_mutex);
        for (const auto& prefix : _excused) {
            if (entry.message.starts_with(prefix)) {
                return;
            }
        }
        _errors.push_back(std::string(jv::LogTypeName(entry.type)) + ": " + entry.message);
    });
}

ErrorCollector::~ErrorCollector() {
    jv::Log::RemoveHook(_hook);
}

void ErrorCollector::Excuse(std::string prefix) {
    std::lock_guard lock(_mutex);
    _excused.push_back(std::move(prefix));
}

std::vector<std::string> ErrorCollector::Errors() const {
    std::lock_guard lock(_mutex);
    return _errors;
}

}  // namespace playtest
