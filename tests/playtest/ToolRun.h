#pragma once
// The playtest tool run as a reviewer runs it, in its own process: its exit status and the JSON of its
// last line (stderr is dropped).

#include <array>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace playtest {

struct ToolRun {
    nlohmann::json result;  // discarded (not an object) when the last line was no JSON
    int status = -1;
};

inline ToolRun RunTool(const std::string& arguments) {
    const std::string command = std::string(JV_PLAYTEST_PATH) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string last;
    std::array<char, 1 << 16> line{};
    while (pipe && fgets(line.data(), line.size(), pipe)) {
        last = line.data();
    }
    ToolRun run;
    run.status = pipe ? pclose(pipe) : -1;
    run.result = nlohmann::json::parse(last, nullptr, false);
    return run;
}

}  // namespace playtest
