#include <CLI/CLI.hpp>

#include "engine/platform/Display.h"
#include "engine/render/RenderSpheresBench.h"
#include "engine/render/Renderer.h"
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

// Timings. With --spheres: the renderers' reference scene, drawn offscreen with every frame finished.
class BenchCommand : public Command {
public:
    void Define(CLI::App& cli) override {
        _sub = cli.add_subcommand("bench", "Frame and logic timings");
        _sub->add_flag("--spheres", _spheres, "The renderers' reference scene");
        _sub->add_option("--game", _game, "One mini-game only");
    }
    Outcome Run(const CommonOptions&, ErrorCollector&) override {
        Outcome outcome;
        if (!_spheres) {
            outcome.json["error"] = "only --spheres is measured so far";
            outcome.didWhatWasAsked = false;
            return outcome;
        }
        return RunSpheres();
    }

private:
    static Outcome RunSpheres() {
        Outcome outcome;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string why;
        auto display = jv::Display::Open({.size = {540, 960}, .resizable = false}, why);
        if (!display) {
            outcome.json["error"] = "no graphics context: " + why;
            outcome.didWhatWasAsked = false;
            return outcome;
        }
        jv::Renderer renderer;
        const jv::SpheresBenchResult result = jv::RenderSpheresBench(renderer);
        outcome.json = {
            {"frameMs", result.frameMs},
            {"triangles", result.triangles},
            {"drawCalls", result.drawCalls},
        };
        return outcome;
    }

    bool _spheres = false;
    std::string _game;
};

}  // namespace

std::vector<std::unique_ptr<Command>> Commands() {
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<ListCommand>());
    commands.push_back(std::make_unique<BenchCommand>());
    return commands;
}

}  // namespace playtest
