#include <CLI/CLI.hpp>

#include "playtest/ErrorCollector.h"
#include "playtest/Playtest.h"

namespace playtest {

bool Command::Chosen() const {
    return _sub && _sub->parsed();
}

namespace {

// The mini-games that have content; each with whether it can be lost and how many variants it has.
class ListCommand : public Command {
public:
    void Define(CLI::App& cli) override { _sub = cli.add_subcommand("list", "The mini-games that have content"); }
    Outcome Run(const CommonOptions&, ErrorCollector&) override {
        Outcome outcome;
        outcome.json = nlohmann::json::array();
        return outcome;
    }
};

}  // namespace

std::vector<std::unique_ptr<Command>> Commands() {
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<ListCommand>());
    return commands;
}

}  // namespace playtest
