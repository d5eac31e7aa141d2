#pragma once
// Collects the log lines written while it lives.

#include <algorithm>
#include <string>
#include <vector>

#include "core/PendingLog.h"

class LogCapture {
public:
    LogCapture() {
        _hook = MiniGameSystem::PendingLog::AddHook(
            [this](MiniGameSystem::PendingLogType type, const std::string& message) {
                if (type != MiniGameSystem::PendingLogType::Log) {
                    errors.push_back(message);
                }
            });
    }
    ~LogCapture() { MiniGameSystem::PendingLog::RemoveHook(_hook); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Has(const std::string& message) const {
        return std::find(errors.begin(), errors.end(), message) != errors.end();
    }

    std::vector<std::string> errors;  // warnings, errors and exceptions

private:
    int _hook = 0;
};
