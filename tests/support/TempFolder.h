#pragma once
// A fresh folder below the system's temporary folder, removed with everything in it at the end. Made()
// is false when the folder could not be made; Path() is then empty.

#include <unistd.h>

#include <filesystem>
#include <string>

namespace jv::test {

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "jv-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    ~TempFolder() {
        if (!Made()) {
            return;
        }
        // A test may have made the folder read-only; give it back so it can be removed.
        std::error_code ignored;
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    bool Made() const { return !_path.empty(); }
    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace jv::test
