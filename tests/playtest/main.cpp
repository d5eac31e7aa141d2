// build/playtest: plays the real game on a simulated clock. Progress goes to standard error; the last line
// of standard output is one JSON value; the exit status is 0 only when the run did what was asked and
// `errors` is empty.

#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "playtest/ErrorCollector.h"
#include "playtest/Playtest.h"

int main(int argc, char** argv) {
    // The tool plays silently: no sound device is opened, whatever the machine has.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    playtest::ErrorCollector errors;
    errors.ExcuseHealthyRunLines();
    playtest::CommonOptions common;
    CLI::App cli{"Plays Joyvanta! by touch on a simulated clock", "playtest"};
    cli.require_subcommand(1);
    // Common options may stand before or after the command.
    cli.fallthrough();
    cli.add_option("--seed", common.seed, "Seed for chance and for the players' aim")->capture_default_str();
    cli.add_option("--size", common.size, "Picture size, WxH")->capture_default_str();
    cli.add_option("--shots", common.shotsDir, "Folder for pictures");
    cli.add_option("--data-dir", common.dataDir, "Data folder (default: a new temporary one)");
    cli.add_option("--remote-config", common.remoteConfig, "Remote configuration file");
    cli.add_option("--settings", common.settingsFile, "Settings file (default: the shipped one)");

    auto commands = playtest::Commands();
    for (auto& command : commands) {
        command->Define(cli);
    }
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    for (auto& command : commands) {
        if (!command->Chosen()) {
            continue;
        }
        playtest::Outcome outcome = command->Run(common, errors);
        const auto found = errors.Errors();
        if (outcome.json.is_object()) {
            outcome.json["errors"] = found;
        }
        std::cout << outcome.json.dump() << std::endl;
        return outcome.didWhatWasAsked && found.empty() ? 0 : 1;
    }
    return 2;
}
