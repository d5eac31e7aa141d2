#pragma once
// Keeps the engine log in "game.log" in the data folder, for players' reports and for the testers.
//
// On opening, the previous run's log is kept as "game.previous.log" (so a crash's log survives the restart
// that follows it) and a fresh game.log begins. Every entry, from any thread, is appended as one line with
// the wall-clock time and its type, followed by its stack trace when it has one, and flushed at once so a
// kill loses nothing written before it. If the file cannot be written (a full disk), one line says so on
// standard error and the game goes on without it.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/base/Log.h"

namespace jv {

class LogFile {
public:
    static constexpr std::string_view FileName = "game.log";
    static constexpr std::string_view PreviousFileName = "game.previous.log";

    explicit LogFile(const std::filesystem::path& folder);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    bool IsOpen() const { return _sink != nullptr; }

private:
    struct Sink;
    // Shared with the hook: a thread may still be inside it while the LogFile closes.
    std::shared_ptr<Sink> _sink;
    int _hookId = 0;
};

}  // namespace jv
