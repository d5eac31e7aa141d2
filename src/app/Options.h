#pragma once
// The game's command line. Parsing never touches the disk; `Validate` checks what the options name.

#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace app {

struct Options {
    glm::ivec2 window{540, 960};  // window pixels, fitted to the desktop
    std::string dataDir;          // empty: the user's data folder
    std::string settingsFile;     // empty: config/settings.json beside the game
    std::string remoteConfig;     // file or http(s) address; empty: config/remote-config.json
};

struct ParseResult {
    std::optional<Options> options;  // empty when the run should stop
    int exitCode = 0;
    std::string message;  // what to print: help, version, or one line saying what is wrong
};

ParseResult ParseOptions(int argc, const char* const* argv);

// Parses "WxH" with both sides positive.
std::optional<glm::ivec2> ParseSize(const std::string& text);

}  // namespace app
