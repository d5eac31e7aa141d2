#pragma once
// The source revisions the application was built from: the built-in text resource "GitData/gitRevisions",
// a JSON object of texts (made when the build is configured). Read once and kept; a missing or unreadable
// resource gives {"ERROR": "ERROR"}.

#include <string>
#include <utility>
#include <vector>

namespace com::quenzar::sdk {

class ProjectGitStatus {
public:
    static constexpr const char* RESOURCE_PATH = "GitData/gitRevisions";
    using Revisions = std::vector<std::pair<std::string, std::string>>;  // in the resource's order

    static const Revisions& GitRevisions();
    // Start-up hook (before the first scene loads): logs the revisions as JSON text at error level.
    static void Test();  // named TEST in the SDK; the test framework owns that macro
    // Reads a revisions text; for the resource and for tests.
    static Revisions Parse(const std::string& json);
};

}  // namespace com::quenzar::sdk
