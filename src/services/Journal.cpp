/*
 * Moves lines from callers to a file through one queue and one writer thread. Append adds under
 * the mutex and wakes Loop, which takes the whole queue and writes it with the mutex free. Flush
 * waits for an empty queue and an idle writer, and the destructor lets the queue drain before it
 * joins.
 */
#include "services/Journal.h"

#include <chrono>
#include <ctime>
#include <fstream>

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace joyvanta::services {

Journal::Journal(std::filesystem::path file, std::int64_t maxBytes)
    : _file(std::move(file)), _maxBytes(maxBytes), _thread([this] { Loop(); }) {
    // The writer is already running here, but it sleeps until the first Append, which cannot come
    // before the constructor is done.
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
}

Journal::~Journal() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _wake.notify_all();
    }
    _thread.join();
}

void Journal::Append(std::string line) {
    std::lock_guard lock(_mutex);
    _lines.push_back(std::move(line));
    _wake.notify_all();
}

void Journal::Flush() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [&] { return _lines.empty() && !_writing; });
}

void Journal::Loop() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [&] { return _stopping || !_lines.empty(); });
        // An empty queue here means stopping; lines still queued at shutdown are written first.
        if (_lines.empty()) {
            return;
        }
        std::deque<std::string> batch;
        batch.swap(_lines);
        // Set before the mutex is released, or Flush would see the emptied queue and return while
        // the batch is unwritten.
        _writing = true;
        lock.unlock();
        for (const auto& line : batch) {
            Write(line);
        }
        lock.lock();
        _writing = false;
        _idle.notify_all();
    }
}

void Journal::Write(const std::string& line) {
    std::error_code error;
    const auto size = std::filesystem::file_size(_file, error);
    // A missing file gives an error and no rename. With a limit of 100 and 90 bytes present, a
    // line of 9 plus its break still fits; one of 10 starts a new file.
    if (!error && static_cast<std::int64_t>(size + line.size() + 1) > _maxBytes) {
        std::filesystem::path older = _file;
        older += ".1";
        std::filesystem::rename(_file, older, error);
    }
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << line << '\n';
    if (!out) {
        jv::Log::Warning("Journal {} could not be written", _file.string());
    }
}

std::string UtcTimestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    // gmtime_r fills the local struct, so several threads can make timestamps at once.
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

}  // namespace joyvanta::services
