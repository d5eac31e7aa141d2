#pragma once
// Gathers the run's errors: exceptions, asserts and error-level log lines, less the short, named list of
// lines that a healthy run writes. Safe to feed from any thread.

#include <mutex>
#include <string>
#include <vector>

namespace playtest {

class ErrorCollector {
public:
    ErrorCollector();
    ~ErrorCollector();
    ErrorCollector(const ErrorCollector&) = delete;
    ErrorCollector& operator=(const ErrorCollector&) = delete;

    // A line that a healthy run writes at error level; matched by prefix.
    void Excuse(std::string prefix);
    // The error-level lines that every healthy run of the game writes, as the system specifies them.
    void ExcuseHealthyRunLines();
    std::vector<std::string> Errors() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _excused;
    std::vector<std::string> _errors;
    int _hook = 0;
};

}  // namespace playtest
