#pragma once
// The folder that holds everything the game keeps for the player (preferences, the SDK's data, game.log).
//
// Resolution: an explicit folder (the command line's --data-dir) wins; otherwise $XDG_DATA_HOME/joyvanta,
// otherwise ~/.local/share/joyvanta. Opening creates the folder, proves it writable by writing a probe
// file, and takes an exclusive lock on a lock file inside it for as long as the DataFolder lives, so a
// second copy of the game on the same folder is refused with one clear line instead of both writing.
// The lock is released by the kernel when the process dies, so a killed game never blocks the next start.

#include <filesystem>
#include <memory>
#include <string>

namespace jv {

struct DataFolderSettings {
    std::filesystem::path explicitPath;   // from --data-dir; empty means the user's default folder
    std::string folderName = "joyvanta";  // below XDG_DATA_HOME or ~/.local/share
};

// Where the folder is, without touching the disk. `xdgDataHome` and `home` are the environment's values
// (null when unset); empty or relative values are ignored, as the XDG rules ask.
std::filesystem::path ResolveDataFolderPath(const DataFolderSettings& settings, const char* xdgDataHome,
                                            const char* home);

class DataFolder {
public:
    // Returns null and sets `error` to one line for the player when the folder cannot be used.
    static std::unique_ptr<DataFolder> Open(const DataFolderSettings& settings, std::string& error);
    static std::unique_ptr<DataFolder> Open(const std::filesystem::path& path, std::string& error);

    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path File(std::string_view name) const { return _path / name; }

    static constexpr const char* LockFileName = ".lock";

private:
    DataFolder(std::filesystem::path path, int lockFd) : _path(std::move(path)), _lockFd(lockFd) {}

    std::filesystem::path _path;
    int _lockFd = -1;
};

}  // namespace jv
