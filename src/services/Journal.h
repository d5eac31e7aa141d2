#pragma once
// An append-only journal of one JSON value a line, written by a background thread so that the frame
// never waits on the disk. Bounded: when the file would grow past its limit it is renamed to "<name>.1"
// (replacing an older one) and a new file begins, so the two together never exceed twice the limit.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace joyvanta::services {

class Journal {
public:
    Journal(std::filesystem::path file, std::int64_t maxBytes);
    ~Journal();  // writes what is queued, then stops
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void Append(std::string line);  // any thread; `line` holds no line break
    void Flush();                   // waits until everything appended so far is on disk
    const std::filesystem::path& File() const { return _file; }

private:
    void Loop();
    void Write(const std::string& line);

    std::filesystem::path _file;
    std::int64_t _maxBytes;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::string> _lines;
    bool _writing = false;
    bool _stopping = false;
    std::thread _thread;
};

// Wall-clock time as "2026-12-29T05:02:52.123Z".
std::string UtcTimestamp();

}  // namespace joyvanta::services
