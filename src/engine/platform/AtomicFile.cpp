/*
 * Replaces a file by writing a hidden temporary beside it and renaming that over the target, and
 * moves a damaged file to a numbered name. WriteFileAtomically runs in a fixed order: create,
 * write, flush, close, rename, then flush the folder. A failure before or at the rename removes
 * the temporary. SetDamagedFileAside takes its new name from FreeDamagedName and reports failure
 * as an empty path.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace jv {
namespace {

// Reads errno, so it has to run before a later close or unlink can overwrite it.
void SetError(std::string* error, std::string_view what, const std::filesystem::path& path) {
    if (error != nullptr) {
        *error = std::string(what) + " " + path.string() + ": " + std::strerror(errno);
    }
}

// write may take fewer bytes than offered: if 4 of 10 go out, the view shrinks to the last 6 and
// the loop goes on.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename itself lives in the folder's entry table, which needs its own flush to survive power loss.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error) {
    // A bare name has no parent, so "save" gives "./.save.XXXXXX". The temporary must share the
    // target's folder because rename cannot cross file systems.
    std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    // mkstemp fills in the X's in place, so pattern holds the real name only after this call.
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        SetError(error, "cannot create a temporary file beside", target);
        return false;
    }
    std::filesystem::path temporary = pattern;
    // Flushing before the rename keeps the new name from reaching the disk ahead of its contents.
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!written) {
        SetError(error, "cannot write", temporary);
    }
    bool closed = ::close(fd) == 0;
    if (written && !closed) {
        SetError(error, "cannot close", temporary);
    }
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        // Earlier failures have set their own message, so only a failed rename is reported here.
        if (written && closed) {
            SetError(error, "cannot replace", target);
        }
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

std::filesystem::path FreeDamagedName(const std::filesystem::path& file) {
    constexpr int kMaxAsideNames = 1000;
    std::error_code code;
    for (int n = 1; n <= kMaxAsideNames; ++n) {
        std::filesystem::path aside = file;
        aside += ".damaged-" + std::to_string(n);
        if (!std::filesystem::exists(aside, code)) {
            return aside;
        }
    }
    return {};
}

std::filesystem::path SetDamagedFileAside(const std::filesystem::path& file) {
    std::error_code code;
    const std::filesystem::path aside = FreeDamagedName(file);
    if (aside.empty() || !std::filesystem::exists(file, code)) {
        return {};
    }
    std::filesystem::rename(file, aside, code);
    return code ? std::filesystem::path() : aside;
}

}  // namespace jv
