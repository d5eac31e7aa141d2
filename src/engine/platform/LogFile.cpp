/*
 * Appends log entries to a file through a hook on the engine log. The constructor moves the old
 * file away, opens a new one and only then adds the hook, which holds its own reference to the
 * sink. The sink's mutex keeps lines from different threads whole and guards the file handle
 * against a close during a write.
 */
#include "engine/platform/LogFile.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <system_error>

namespace jv {
namespace {

std::string Timestamp() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Taken from the same instant as the seconds, so the two agree; 7 ms prints as ".007".
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
    return fmt::format("{}.{:03}", text, millis);
}

}  // namespace

struct LogFile::Sink {
    std::mutex mutex;
    std::FILE* file = nullptr;
    // Set by the first failed write and never reset, so the notice on stderr appears once.
    bool failed = false;

    explicit Sink(std::FILE* f) : file(f) {}
    ~Sink() { Close(); }

    void Close() {
        std::lock_guard lock(mutex);
        if (file != nullptr) {
            std::fclose(file);
            file = nullptr;
        }
    }

    void Write(const LogEntry& entry) {
        std::string line = fmt::format("{} [{}] {}\n", Timestamp(), LogTypeName(entry.type), entry.message);
        if (!entry.stackTrace.empty()) {
            line += entry.stackTrace;
            if (line.back() != '\n') {
                line += '\n';
            }
        }
        std::lock_guard lock(mutex);
        // A hook call that outlasts Close finds a null file and writes nothing.
        if (file == nullptr || failed) {
            return;
        }
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size() || std::fflush(file) != 0) {
            // Not through the log: that would come straight back here.
            failed = true;
            std::fputs("[Warning] game.log cannot be written any more (is the disk full?)\n", stderr);
        }
    }
};

LogFile::LogFile(const std::filesystem::path& folder) {
    std::filesystem::path current = folder / FileName;
    std::error_code ignored;
    if (std::filesystem::exists(current, ignored)) {
        // A failed rename is ignored; opening with "w" below then empties the old log.
        std::filesystem::rename(current, folder / PreviousFileName, ignored);
    }
    std::FILE* file = std::fopen(current.c_str(), "w");
    if (file == nullptr) {
        Log::Warning("Cannot write the log file {}", current.string());
        return;
    }
    _sink = std::make_shared<Sink>(file);
    _hookId = Log::AddHook([sink = _sink](const LogEntry& entry) { sink->Write(entry); });
}

LogFile::~LogFile() {
    if (_sink != nullptr) {
        Log::RemoveHook(_hookId);
        _sink->Close();
    }
}

}  // namespace jv
