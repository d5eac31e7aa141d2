#pragma once
// The playtest tool's commands. Each defines its own sub-command options and runs against the real game.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace CLI {
class App;
}

namespace playtest {

class ErrorCollector;

struct CommonOptions {
    std::uint64_t seed = 1;
    std::string size = "540x960";
    std::string shotsDir;
    std::string dataDir;
    std::string remoteConfig;
    std::string settingsFile;  // empty: the shipped settings
};

struct Outcome {
    nlohmann::json json = nlohmann::json::object();
    bool didWhatWasAsked = true;
};

class Command {
public:
    virtual ~Command() = default;
    virtual void Define(CLI::App& cli) = 0;
    bool Chosen() const;
    virtual Outcome Run(const CommonOptions& common, ErrorCollector& errors) = 0;

protected:
    CLI::App* _sub = nullptr;
};

std::vector<std::unique_ptr<Command>> Commands();

}  // namespace playtest
