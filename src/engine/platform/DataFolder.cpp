/*
 * Finds, creates and claims the folder the game keeps its data in. Open with settings resolves a
 * path from the environment and hands it to the other Open, which creates the folder, locks it and
 * then tests writing. Each step fills in the error text itself, so Open only has to stop at the
 * first failure. The lock's descriptor passes to the DataFolder, whose destructor closes it.
 */
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/platform/AtomicFile.h"

namespace jv {
namespace {

// An unset variable arrives as null, and an empty one fails the slash test because its first
// character is the terminating null.
bool IsUsableBase(const char* value) {
    return value != nullptr && value[0] == '/';
}

bool CreateFolder(const std::filesystem::path& path, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(path, code);
    // A folder that already exists is no error, but the path has to end up as a folder and not
    // something else.
    if (code || !std::filesystem::is_directory(path)) {
        error = "Cannot create the data folder " + path.string() + ": " +
                (code ? code.message() : std::string("not a folder"));
        return false;
    }
    return true;
}

// Goes through WriteFileAtomically, so creating, flushing and renaming inside the folder are all
// tried, not just its permission bits.
bool ProveWritable(const std::filesystem::path& path, std::string& error) {
    std::filesystem::path probe = path / ".write-probe";
    std::string why;
    if (!WriteFileAtomically(probe, "ok", &why)) {
        error = "The data folder " + path.string() + " is not writable (" + why + ")";
        return false;
    }
    std::error_code ignored;
    std::filesystem::remove(probe, ignored);
    return true;
}

int TakeLock(const std::filesystem::path& path, std::string& error) {
    std::filesystem::path lockFile = path / DataFolder::LockFileName;
    // O_CLOEXEC matters for the lock: flock belongs to the open file, so a child program that
    // inherited the descriptor would keep the folder locked after the game ends.
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        bool readOnly = errno == EACCES || errno == EROFS;
        error = readOnly ? "The data folder " + path.string() + " is not writable"
                         : "Cannot open the lock file " + lockFile.string() + ": " + std::strerror(errno);
        return -1;
    }
    // LOCK_NB makes a second copy fail at once instead of waiting for the first to quit.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read here and in the message before close can change it.
        bool held = errno == EWOULDBLOCK;
        error = held ? "Another copy of the game is already using the data folder " + path.string()
                     : "Cannot lock the data folder " + path.string() + ": " + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

std::filesystem::path ResolveDataFolderPath(const DataFolderSettings& settings, const char* xdgDataHome,
                                            const char* home) {
    if (!settings.explicitPath.empty()) {
        return std::filesystem::absolute(settings.explicitPath);
    }
    if (IsUsableBase(xdgDataHome)) {
        return std::filesystem::path(xdgDataHome) / settings.folderName;
    }
    // With home "/home/u" and the default name, this gives "/home/u/.local/share/joyvanta".
    if (IsUsableBase(home)) {
        return std::filesystem::path(home) / ".local" / "share" / settings.folderName;
    }
    // With neither variable usable, the folder lands under the current working directory.
    return std::filesystem::absolute(settings.folderName);
}

std::unique_ptr<DataFolder> DataFolder::Open(const DataFolderSettings& settings, std::string& error) {
    return Open(ResolveDataFolderPath(settings, std::getenv("XDG_DATA_HOME"), std::getenv("HOME")), error);
}

std::unique_ptr<DataFolder> DataFolder::Open(const std::filesystem::path& path, std::string& error) {
    if (!CreateFolder(path, error)) {
        return nullptr;
    }
    // The lock comes before the probe so that a second copy is told about the first, not about a probe.
    int lockFd = TakeLock(path, error);
    if (lockFd < 0) {
        return nullptr;
    }
    // The DataFolder does not exist yet, so a failure here has to close the lock by hand.
    if (!ProveWritable(path, error)) {
        ::close(lockFd);
        return nullptr;
    }
    // make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<DataFolder>(new DataFolder(path, lockFd));
}

DataFolder::~DataFolder() {
    if (_lockFd >= 0) {
        ::close(_lockFd);
    }
}

}  // namespace jv
