/*
 * Registers a log hook for the lifetime of the object and answers questions about the messages it
 * gathered.
 */
#pragma once
// Collects the warnings, errors and exceptions written to the engine log while it lives.

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

class LogCapture {
public:
    LogCapture() {
        _hook = jv::Log::AddHook([this](const jv::LogEntry& entry) {
            if (entry.type != jv::LogType::Log) {
                std::lock_guard lock(_mutex);
                errors.push_back(entry.message);
            }
        });
    }
    ~LogCapture() { jv::Log::RemoveHook(_hook); }
    // The hook holds this object's address and must be removed exactly once, so copying is ruled
    // out.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Matches the complete message, not a part of it.
    bool Has(const std::string& message) const {
        return std::find(errors.begin(), errors.end(), message) != errors.end();
    }
    size_t CountOf(const std::string& message) const {
        return static_cast<size_t>(std::count(errors.begin(), errors.end(), message));
    }

    std::vector<std::string> errors;

private:
    std::mutex _mutex;
    int _hook = 0;
};
