#include <cmath>
#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "art/gallery/GallerySheets.h"
#include "core/GameTypes.h"
#include "engine/app/Engine.h"
#include "core/LevelManager.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderSpheresBench.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Alert.h"
#include "playtest/ErrorCollector.h"
#include "playtest/GameRun.h"
#include "app/GameTable.h"
#include "playtest/HumanFinger.h"
#include "playtest/LevelPlay.h"
#include "playtest/Monkey.h"
#include "playtest/Playtest.h"
#include "playtest/ScriptedPlayer.h"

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
        const MiniGameSystem::GameTemplates table = app::GameTable();
        for (int value = 0; value < MiniGameSystem::kMiniGameTypeCount; ++value) {
            const auto type = static_cast<MiniGameSystem::MiniGameTypes>(value);
            if (!table.HasMiniGame(type)) {
                continue;
            }
            const std::string name(MiniGameSystem::Name(type));
            const PlayerEntry* player = FindPlayer(name);
            outcome.json.push_back({
                {"game", name},
                {"canLose", player && player->canLose},
                {"variants", table.Variants(type)},
            });
        }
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

// Counts the levels that end while it lives.
class LevelCounter : public jv::Owner {
public:
    LevelCounter() {
        MiniGameSystem::LevelManager::LevelSessionCompleted.Subscribe(
            *this, [this](const MiniGameSystem::LevelCompletionPayload&) { ++_levels; });
    }
    int Levels() const { return _levels; }

private:
    int _levels = 0;
};

// The scripted player of the mini-game now running, if it has one.
std::unique_ptr<ScriptedPlayer> PlayerForRunningGame(Goal goal) {
    const auto& level = MiniGameSystem::LevelManager::Session();
    if (!level.HasSession()) {
        return nullptr;
    }
    const PlayerEntry* entry = FindPlayer(std::string(MiniGameSystem::Name(level.MiniGameType())));
    return entry ? entry->make(goal, 0) : nullptr;
}

// Plays on by touch alone until a level ends or `seconds` pass; true when one ended.
bool ReachNextLevel(GameRun& run, const LevelCounter& counter, double seconds) {
    const int before = counter.Levels();
    std::unique_ptr<ScriptedPlayer> player;
    const double end = run.Seconds() + seconds;
    while (run.Seconds() < end && counter.Levels() == before) {
        if (!player) {
            player = PlayerForRunningGame(Goal::Win);
        }
        if (player) {
            player->Play(PlayerView(run.App().Scene(), run.Seconds()), run.Finger());
        }
        run.Frame();
    }
    return counter.Levels() > before;
}

class MonkeyCommand : public Command {
public:
    void Define(CLI::App& cli) override {
        _sub = cli.add_subcommand("monkey", "Random abuse, then on to the next level by touch alone");
        _sub->add_option("--seconds", _seconds, "Simulated seconds of abuse")->capture_default_str();
        _sub->add_option("--game", _game, "Abuse one mini-game only");
    }
    Outcome Run(const CommonOptions& common, ErrorCollector&) override {
        Outcome outcome;
        GameRun run(common, !common.shotsDir.empty());
        std::string error;
        if (!run.Start(error)) {
            outcome.json["error"] = error;
            outcome.didWhatWasAsked = false;
            return outcome;
        }
        LevelCounter counter;
        Monkey monkey(common.seed);
        monkey.Play(run, _seconds);
        const bool reached = ReachNextLevel(run, counter, kRecoverySeconds);
        outcome.json = {
            {"touches", monkey.Counts().touches},
            {"levels", counter.Levels()},
            {"stuck", !reached},
        };
        outcome.didWhatWasAsked = reached;
        return outcome;
    }

private:
    static constexpr double kRecoverySeconds = 180.0;
    double _seconds = 60.0;
    std::string _game;
};

// Sheets of the art kit: guests in every mood, each clip as a strip of frames, props, effects, scenes.
class GalleryCommand : public Command {
public:
    void Define(CLI::App& cli) override { _sub = cli.add_subcommand("gallery", "Sheets of the art kit"); }
    Outcome Run(const CommonOptions& common, ErrorCollector&) override {
        Outcome outcome;
        if (common.shotsDir.empty()) {
            outcome.json["error"] = "gallery wants --shots DIR";
            outcome.didWhatWasAsked = false;
            return outcome;
        }
        std::filesystem::create_directories(common.shotsDir);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        const auto result = art::gallery::WriteGallerySheets(common.shotsDir);
        outcome.json["shots"] = result.files;
        if (!result.error.empty()) {
            outcome.json["error"] = result.error;
            outcome.didWhatWasAsked = false;
        }
        return outcome;
    }
};

// Plays one level of one mini-game through the real level flow, as a person would.
class GameCommand : public Command {
public:
    void Define(CLI::App& cli) override {
        _sub = cli.add_subcommand("game", "Plays one level of a mini-game");
        _sub->add_option("name", _game, "The mini-game's type name")->required();
        _sub->add_option("--outcome", _outcome, "win, lose or idle")->check(CLI::IsMember({"win", "lose", "idle"}));
        _sub->add_option("--variant", _variant, "Level variant, 0 up")->capture_default_str();
    }

    Outcome Run(const CommonOptions& common, ErrorCollector&) override {
        Outcome outcome;
        const std::string levelId = LevelIdFor(_game, _variant);
        const PlayerEntry* entry = FindPlayer(_game);
        if (levelId.empty() || !entry) {
            outcome.json["error"] = "no scripted player for " + _game;
            outcome.didWhatWasAsked = false;
            return outcome;
        }
        CommonOptions options = common;
        _folder = std::filesystem::temp_directory_path() / ("playtest-config-" + std::to_string(common.seed));
        std::filesystem::create_directories(_folder);
        options.remoteConfig = WriteSingleLevelConfig(levelId, _folder.string());
        GameRun run(options, !common.shotsDir.empty());
        std::string error;
        if (!run.Start(error)) {
            outcome.json["error"] = error;
            outcome.didWhatWasAsked = false;
            return outcome;
        }
        return Play(run, *entry);
    }

private:
    static constexpr double kStartSeconds = 30.0;  // consent, remote values and the first load
    static constexpr double kIdleSeconds = 60.0;
    static constexpr double kMaxLevelSeconds = 240.0;
    static constexpr int kPlayShots = 4;
    static constexpr double kPlayShotEvery = 3.0;  // seconds of play between pictures
    static constexpr int kTraceEveryFrames = 30;

    // A line on standard error every ten simulated seconds, so a stuck run shows where it stands.
    static void ReportProgress(const GameRun& run, double start) {
        constexpr double kEvery = 10.0;
        const double played = run.Seconds() - start;
        if (std::fmod(played, kEvery) < GameRun::kFrameSeconds) {
            std::fprintf(stderr, "playtest: %.0f s played, %s%s\n", played, jv::Engine::Frozen() ? "frozen " : "",
                         jv::Alert::IsOpen() ? "alert open" : "");
        }
    }

    Goal TheGoal() const { return _outcome == "win" ? Goal::Win : _outcome == "lose" ? Goal::Lose : Goal::Idle; }

    // Whether the loading screen or an alert still covers the game.
    static bool Covered(GameRun& run) {
        return jv::Alert::IsOpen() || run.App().Scene().Find("LoadingScreen") != nullptr;
    }

    // Taps "Continue" on the consent prompt, as a new player does, until the level has started and
    // nothing covers it.
    static bool ReachLevelStart(GameRun& run, const LevelWatch& watch) {
        const double end = run.Seconds() + kStartSeconds;
        double nextLook = 0.0;
        while (run.Seconds() < end && (watch.Started() == 0 || Covered(run))) {
            if (run.Seconds() >= nextLook && run.Finger().Idle()) {
                TapButtonLabelled(run, "Continue");
                nextLook = run.Seconds() + 1.0;
            }
            run.Frame();
        }
        return watch.Started() > 0 && !Covered(run);
    }

    Outcome Play(GameRun& run, const PlayerEntry& entry) {
        Outcome outcome;
        LevelWatch watch;
        const bool started = ReachLevelStart(run, watch);
        run.Shot("start");
        const double start = run.Seconds();
        const int touchesBefore = run.Finger().Touches();
        auto player = entry.make(TheGoal(), _variant);
        const double limit = TheGoal() == Goal::Idle ? kIdleSeconds : kMaxLevelSeconds;
        int shots = 0;
        std::uint64_t trace = 0;
        int frame = 0;
        while (started && watch.Ended() == 0 && run.Seconds() - start < limit) {
            // Poses every half second, and the result, make the run's trace.
            if (frame++ % kTraceEveryFrames == 0) {
                trace = trace * 31 + PoseTrace(run);
            }
            player->Play(PlayerView(run.App().Scene(), run.Seconds()), run.Finger());
            if (TheGoal() == Goal::Lose && run.Finger().Idle()) {
                TapButtonLabelled(run, "No thanks");
            }
            run.Frame();
            ReportProgress(run, start);
            if (shots < kPlayShots && run.Seconds() - start >= kPlayShotEvery * (shots + 1)) {
                run.Shot("play-" + std::to_string(++shots));
            }
        }
        const double seconds = run.Seconds() - start;
        run.Advance(1.0);
        run.Shot("end");
        const std::string result = watch.Won() ? "won" : watch.Lost() ? "lost" : "running";
        trace = trace * 31 + std::hash<std::string>{}(result);
        outcome.json = {
            {"game", _game},
            {"result", result},
            {"seconds", seconds},
            {"touches", run.Finger().Touches() - touchesBefore},
            {"trace", std::to_string(trace)},
        };
        const std::string wanted = TheGoal() == Goal::Win ? "won" : TheGoal() == Goal::Lose ? "lost" : "running";
        outcome.didWhatWasAsked = started && result == wanted;
        std::filesystem::remove_all(_folder);
        return outcome;
    }

    std::string _game;
    std::string _outcome = "win";
    int _variant = 0;
    std::filesystem::path _folder;
};

}  // namespace

std::vector<std::unique_ptr<Command>> Commands() {
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<ListCommand>());
    commands.push_back(std::make_unique<GameCommand>());
    commands.push_back(std::make_unique<BenchCommand>());
    commands.push_back(std::make_unique<MonkeyCommand>());
    commands.push_back(std::make_unique<GalleryCommand>());
    return commands;
}

}  // namespace playtest
