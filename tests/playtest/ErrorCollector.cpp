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

void ErrorCollector::ExcuseHealthyRunLines() {
    static const char* const kHealthyRunLines[] = {
        "{\"joyvanta\":",                         // the build's revisions, reported at start
        "{\"ERROR\":\"ERROR\"}",                  // the same, for a build without revisions
        "NoTouchInterstitialController active!",  // the idle interstitial is on
        "FPS_TRACK_ALREADY_RUNNING!",             // the level start is reported twice, by design
    };
    for (const char* line : kHealthyRunLines) {
        Excuse(line);
    }
}

std::vector<std::string> ErrorCollector::Errors() const {
    std::lock_guard lock(_mutex);
    return _errors;
}

}  // namespace playtest
