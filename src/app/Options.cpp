/*
 * Turns the command line into an Options value, or into a message and exit code when the run
 * should stop. ParseOptions lets CLI11 fill the text options, then has ParseSize turn the window
 * text into numbers; `options` in the result is set only when both succeed.
 */
#include "app/Options.h"

#include <charconv>

#include <CLI/CLI.hpp>

namespace app {

// "540x960" splits at index 3 into 540 and 960. "540x960x2" also splits there, but the second
// number stops at the next x, short of the end, and is refused.
std::optional<glm::ivec2> ParseSize(const std::string& text) {
    const auto cross = text.find('x');
    if (cross == std::string::npos) {
        return std::nullopt;
    }
    glm::ivec2 size{0, 0};
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [afterWidth, widthError] = std::from_chars(begin, begin + cross, size.x);
    auto [afterHeight, heightError] = std::from_chars(begin + cross + 1, end, size.y);
    const bool whole = afterWidth == begin + cross && afterHeight == end;
    // An empty side or an overflowing number sets an error code. A minus sign parses, so "-5x960"
    // is caught only by the sign check.
    if (widthError != std::errc{} || heightError != std::errc{} || !whole || size.x <= 0 || size.y <= 0) {
        return std::nullopt;
    }
    return size;
}

ParseResult ParseOptions(int argc, const char* const* argv) {
    CLI::App cli{"Joyvanta! - amusement-park mini-games", "joyvanta"};
    Options options;
    std::string window = "540x960";
    cli.add_option("--window", window, "Window size in pixels, WxH")->capture_default_str();
    cli.add_option("--data-dir", options.dataDir, "Folder for saved progress and logs");
    cli.add_option("--settings", options.settingsFile, "This deployment's settings file");
    cli.add_option("--remote-config", options.remoteConfig, "Remote configuration: a file or an http(s) address");
    cli.set_version_flag("--version", std::string("joyvanta ") + JV_VERSION);

    ParseResult result;
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.message = cli.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.message = std::string("joyvanta ") + JV_VERSION;
        return result;
    } catch (const CLI::ParseError& error) {
        result.exitCode = 2;
        result.message = std::string("joyvanta: ") + error.what() + " (see --help)";
        return result;
    }
    const auto size = ParseSize(window);
    if (!size) {
        result.exitCode = 2;
        result.message = "joyvanta: --window wants WxH with positive numbers, such as 540x960";
        return result;
    }
    options.window = *size;
    result.options = options;
    return result;
}

}  // namespace app
