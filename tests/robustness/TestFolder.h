#pragma once
// A temporary folder of a test's own, removed with everything in it when the test ends.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace robustness {

class TestFolder {
public:
    explicit TestFolder(const std::string& name) {
        std::string pattern = (std::filesystem::temp_directory_path() / ("jv-" + name + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace robustness
