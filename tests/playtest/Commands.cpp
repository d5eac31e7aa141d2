/*
 * Holds the playtest tool's subcommands and turns what a run reports into JSON plus a flag for
 * whether it did what was asked. Commands() creates the command objects; Define then registers a
 * subcommand whose options write into the object's own fields, Chosen tells whether the command
 * line named it, and Run reads those fields and fills an Outcome. The commands that play start a
 * GameRun and leave the play to the campaign, the monkey, a scripted player or a screen tour, then
 * judge the answer. A failure that stops a command goes under the "error" key with the flag
 * cleared. Benching all games is special: the binary runs itself once per game and reads the
 * child's JSON back.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/GameTable.h"
#include "app/Options.h"
#include "art/gallery/GallerySheets.h"
#include "core/GameTypes.h"
#include "core/LevelManager.h"
#include "engine/app/Engine.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderSpheresBench.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Alert.h"
#include "metagame/ScreenTour.h"
#include "playtest/Campaign.h"
#include "playtest/ErrorCollector.h"
#include "playtest/GameBench.h"
#include "playtest/GameRun.h"
#include "playtest/HumanFinger.h"
#include "playtest/LevelPlay.h"
#include "playtest/Monkey.h"
#include "playtest/Playtest.h"
#include "playtest/ScreenVisitor.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/TesterViewsTour.h"

namespace playtest {

bool Command::Chosen() const {
    // The null test covers a command whose Define has not run yet, which counts as not chosen.
    return _sub && _sub->parsed();
}

namespace {

// The mini-games that have content; each with whether it can be lost and how many variants it has.
class ListCommand : public Command {
public:
    void Define(CLI::App& cli) override { _sub = cli.add_subcommand("list", "The mini-games that have content"); }
    Outcome Run(const CommonOptions&, ErrorCollector&) override {
        Outcome outcome;
        // The result here is an array at the top level, while the other commands give an object
        // with named keys.
        outcome.json = nlohmann::json::array();
        const MiniGameSystem::GameTemplates table = app::GameTable();
        for (const MiniGameSystem::MiniGameTypes type : BuiltMiniGames()) {
            const std::string name(MiniGameSystem::Name(type));
            const PlayerEntry* player = FindPlayer(name);
            // A game without a scripted player is still listed, with canLose false, because the
            // null test comes before the field is read.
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
// With --stall: the art kit's stall scene, built and drawn the same way, its guests and park moving.
// With --screens: each screen's frames over the first level.
class BenchCommand : public Command {
public:
    // The three scene flags are not declared exclusive, so Run's order of tests decides between
    // them. --game has an effect on the per-game timings alone, and --passes on those and on
    // --screens.
    void Define(CLI::App& cli) override {
        _sub = cli.add_subcommand("bench", "Frame and logic timings");
        _sub->add_flag("--spheres", _spheres, "The renderers' reference scene");
        _sub->add_flag("--stall", _stall, "The art kit's stall scene, with the game's anti-aliasing");
        _sub->add_flag("--screens", _screens, "Every screen, popup, overlay and micro game");
        _sub->add_option("--game", _game, "One mini-game only");
        _sub->add_flag("--passes", _passes, "Also time each drawing pass (the waits raise the frame times)");
    }
    Outcome Run(const CommonOptions& common, ErrorCollector&) override {
        // The first flag that is set wins: with both --spheres and --screens given, the spheres
        // are drawn and the screens are left out.
        if (_spheres) {
            return RunSpheres();
        }
        if (_stall) {
            return RunStall();
        }
        if (_screens) {
            return RunScreens(common, _passes);
        }
        return RunGames(common);
    }

private:
    // One mini-game in this process; every mini-game each in a process of its own, so that each one's load
    // time and peak memory are its own and not helped or burdened by the games before it.
    Outcome RunGames(const CommonOptions& common) const {
        Outcome outcome;
        outcome.json["emptyFrameMs"] = EmptyFrameMs(common.size);
        outcome.json["games"] = nlohmann::json::array();
        double peakRss = 0.0;
        for (const std::string& game : GamesToBench()) {
            std::fprintf(stderr, "playtest: bench %s\n", game.c_str());
            // A child is started with --game, so it takes the BenchHere branch and does not start
            // children of its own. That is what ends the recursion.
            nlohmann::json result = _game.empty() ? BenchInOwnProcess(common, game) : BenchHere(common, game);
            // A child that could not start, or whose last line was not JSON, gives a value that is
            // no object, and value() throws on such a value. With an empty object instead, the
            // loop below finds no games and the missing result is reported as an entry of its own.
            if (!result.is_object()) {
                result = nlohmann::json::object();
            }
            for (const auto& timings : result.value("games", nlohmann::json::array())) {
                outcome.json["games"].push_back(timings);
                // The flag is carried through the loop, so one game that was not won fails the
                // whole bench while the timings of the others are still collected.
                outcome.didWhatWasAsked = outcome.didWhatWasAsked && timings.value("result", "") == "won";
            }
            if (!result.contains("games")) {
                outcome.json["games"].push_back({{"game", game}, {"result", "the bench run gave no result"}});
                outcome.didWhatWasAsked = false;
            }
            // The highest peak is kept, not the sum: children that peak at 180 and 210 MiB give
            // 210. A result without the figure counts as 0.
            peakRss = std::max(peakRss, result.value("peakRssMiB", 0.0));
        }
        outcome.json["peakRssMiB"] = peakRss;
        // A name that matches nothing in the table makes the loop run zero times, and this is
        // where that shows. Without the test, a mistyped --game would pass as a bench with nothing
        // to report.
        if (outcome.json["games"].empty()) {
            outcome.json["error"] = "no such mini-game with content: " + _game;
            outcome.didWhatWasAsked = false;
        }
        return outcome;
    }

    static nlohmann::json PassesJson(const jv::PassTimes& ms) {
        return {{"shadows", ms.shadows},         {"opaque", ms.opaque}, {"sky", ms.sky},
                {"transparent", ms.transparent}, {"post", ms.post},     {"overlay", ms.overlay}};
    }

    // The per-pass times are written when passes were asked for; otherwise the key is left out, so
    // a reader does not take unmeasured passes for passes that cost nothing.
    static nlohmann::json SlowFramesJson(const std::vector<SlowFrame>& frames, bool passes) {
        nlohmann::json json = nlohmann::json::array();
        for (const SlowFrame& slow : frames) {
            nlohmann::json entry = {{"frame", slow.frame},
                                    {"ms", slow.ms},
                                    {"cpuMs", slow.cpuMs},
                                    {"drawCalls", slow.drawCalls},
                                    {"triangles", slow.triangles}};
            if (passes) {
                entry["passMs"] = PassesJson(slow.passMs);
            }
            json.push_back(entry);
        }
        return json;
    }

    // Wraps the one entry in the same shape as a whole bench result, a "games" array with
    // "peakRssMiB" beside it, so that RunGames reads a game timed here and one timed in a child in
    // the same way.
    nlohmann::json BenchHere(const CommonOptions& common, const std::string& game) const {
        const GameTimings timings = BenchGame(common, game, _passes);
        nlohmann::json entry = {
            {"game", timings.game},
            {"result", timings.result},
            {"loadMs", timings.loadMs},
            {"logicMs", timings.logicMs},
            {"logicP99Ms", timings.logicP99Ms},
            {"frameMs", timings.frameMs},
            {"frameP99Ms", timings.frameP99Ms},
            {"frameCpuMs", timings.frameCpuMs},
            {"worstFrameMs", timings.worstFrameMs},
            {"frames", timings.frames},
            {"triangles", timings.triangles},
            {"drawCalls", timings.drawCalls},
            {"slowFrames", SlowFramesJson(timings.slowFrames, _passes)},
        };
        if (_passes) {
            entry["passMs"] = PassesJson(timings.passMs);
            entry["passCpuMs"] = PassesJson(timings.passCpuMs);
            entry["passCallerMs"] = PassesJson(timings.passCallerMs);
        }
        // The peak is read after BenchGame has returned, so it includes that game's load and play.
        // It belongs to the whole process, which is why benching several games uses one process
        // for each.
        return {{"games", nlohmann::json::array({entry})}, {"peakRssMiB", PeakRssMiB()}};
    }

    // Gives the JSON that the child prints, an empty object when the size is not well formed, or a
    // discarded value when nothing readable came back. RunGames handles all three alike.
    nlohmann::json BenchInOwnProcess(const CommonOptions& common, const std::string& game) const {
        // Only a well-formed size goes into the command line: it is the one value here a person typed.
        if (!app::ParseSize(common.size)) {
            return nlohmann::json::object();
        }
        std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        // A binary rebuilt while it runs reads as "path (deleted)"; the new one is at the same path.
        constexpr std::string_view kReplaced = " (deleted)";
        if (self.ends_with(kReplaced)) {
            self.resize(self.size() - kReplaced.size());
        }
        // The child gets the game, the seed, the size and --passes, and nothing else from the
        // common options. An option added later that ought to change the timings has to be added
        // here as well, or it will act with --game alone. The child's error output is dropped, so
        // its progress lines do not mix with this process's own.
        const std::string command = self + " bench --game " + game + " --seed " + std::to_string(common.seed) +
                                    " --size " + common.size + (_passes ? " --passes" : "") + " 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        std::string last;
        std::array<char, 1 << 16> line{};
        // Each line replaces the one before, so after the loop the last line of output is left,
        // and that is the one parsed as the result. A pipe that failed to open skips the loop and
        // leaves the text empty.
        while (pipe && fgets(line.data(), line.size(), pipe)) {
            last = line.data();
        }
        if (pipe) {
            pclose(pipe);
        }
        // With exceptions turned off, text that is not JSON, the empty text included, gives a
        // discarded value instead of a throw.
        return nlohmann::json::parse(last, nullptr, false);
    }

    std::vector<std::string> GamesToBench() const {
        std::vector<std::string> games;
        const MiniGameSystem::GameTemplates table = app::GameTable();
        // Walks the enum by number, which relies on its values running from 0 to
        // kMiniGameTypeCount - 1 without gaps. The games are therefore benched in enum order, and
        // types without content in the table are passed over.
        for (int value = 0; value < MiniGameSystem::kMiniGameTypeCount; ++value) {
            const auto type = static_cast<MiniGameSystem::MiniGameTypes>(value);
            const std::string name(MiniGameSystem::Name(type));
            if (table.HasMiniGame(type) && (_game.empty() || _game == name)) {
                games.push_back(name);
            }
        }
        return games;
    }

    static Outcome RunScreens(const CommonOptions& common, bool passes) {
        Outcome outcome;
        const ScreensBench bench = BenchScreens(common, passes);
        outcome.json["screens"] = nlohmann::json::array();
        for (const ScreenTimings& screen : bench.screens) {
            nlohmann::json entry = {
                {"screen", screen.screen},
                {"frameMs", screen.frameMs},
                {"frameP99Ms", screen.frameP99Ms},
                {"worstFrameMs", screen.worstFrameMs},
                {"frameCpuMs", screen.frameCpuMs},
                {"frames", screen.frames},
                {"slowFrames", SlowFramesJson(screen.slowFrames, passes)},
            };
            if (passes) {
                entry["passMs"] = PassesJson(screen.passMs);
                entry["passCpuMs"] = PassesJson(screen.passCpuMs);
                entry["passCallerMs"] = PassesJson(screen.passCallerMs);
            }
            outcome.json["screens"].push_back(entry);
        }
        // The screens timed before an error stay in the result, so a tour that broke off still
        // reports what it measured.
        if (!bench.error.empty()) {
            outcome.json["error"] = bench.error;
            outcome.didWhatWasAsked = false;
        }
        return outcome;
    }

    static Outcome RunSpheres() {
        Outcome outcome;
        // Set before the display opens, because SDL reads the variable when its video part starts.
        // The final 1 replaces a value that the caller's environment already holds.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string why;
        auto display = jv::Display::Open({.size = {540, 960}, .resizable = false}, why);
        if (!display) {
            outcome.json["error"] = "no graphics context: " + why;
            outcome.didWhatWasAsked = false;
            return outcome;
        }
        // Created after the display and so destroyed before it: the renderer does not outlive the
        // graphics context it draws with.
        jv::Renderer renderer;
        const jv::SpheresBenchResult result = jv::RenderSpheresBench(renderer);
        outcome.json = {
            {"frameMs", result.frameMs},
            {"frameCpuMs", result.frameCpuMs},
            {"triangles", result.triangles},
            {"drawCalls", result.drawCalls},
        };
        return outcome;
    }

    // The stall scene as a game draws it: the game's anti-aliasing, every frame finished. Its build time is
    // the median of several builds with the kit warm.
    static Outcome RunStall() {
        constexpr int kBuilds = 20;
        constexpr int kFrames = 70;
        Outcome outcome;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string why;
        const art::gallery::StallTimings timings =
            art::gallery::TimeStallScene(kBuilds, kFrames, jv::LightingSettings{}.antiAliasing, why);
        // The timings carry no sign of failure themselves; a non-empty `why` is the signal, so it
        // is tested before any figure is used.
        if (!why.empty()) {
            outcome.json["error"] = "no graphics context: " + why;
            outcome.didWhatWasAsked = false;
            return outcome;
        }
        outcome.json = {
            {"buildMs", timings.buildMs},     {"frameMs", timings.drawMs},      {"triangles", timings.triangles},
            {"drawCalls", timings.drawCalls}, {"spheresMs", timings.spheresMs}, {"spheresCpuMs", timings.spheresCpuMs},
        };
        return outcome;
    }

    bool _spheres = false;
    bool _stall = false;
    bool _screens = false;
    bool _passes = false;
    std::string _game;
};

// Counts the levels that end while it lives.
class LevelCounter : public jv::Owner {
public:
    LevelCounter() {
        // The payload is ignored, so a lost level counts just like a won one.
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

// Plays on by touch alone until a level ends or `seconds` pass; true when one ended. Whatever the abuse
// left on screen (consent, offers, popups) is met as a person would.
bool ReachNextLevel(GameRun& run, const LevelCounter& counter, double seconds, std::uint64_t seed) {
    const int before = counter.Levels();
    ScreenVisitor visitor(seed);
    std::unique_ptr<ScriptedPlayer> player;
    // Ends a touch that the abuse may have left down, so that the play to come starts with the
    // finger off the screen.
    run.Finger().LiftOff();
    const double end = run.Seconds() + seconds;
    while (run.Seconds() < end && counter.Levels() == before) {
        if (!visitor.Act(run, true) && !LevelCovered(run)) {
            // Made on first need, not before the loop, since a session may not be running yet when
            // recovery begins. A null answer is asked for again on the next uncovered frame.
            if (!player) {
                player = PlayerForRunningGame(Goal::Win);
            }
            if (player) {
                player->Play(PlayerView(run.App().Scene(), run.Seconds()), run.Finger());
            }
        }
        run.Frame();
    }
    // Compares the counts, not the clock, so a level that ends in the very last frame still
    // counts. With 2 levels ended before, the next one makes 3, which stops the loop and gives
    // true.
    return counter.Levels() > before;
}

// Touches at random for a set simulated time, then checks that the game can still be played: it
// passes when a level ends afterwards by ordinary play. The abuse itself cannot fail the command,
// save through a run that will not start.
class MonkeyCommand : public Command {
public:
    void Define(CLI::App& cli) override {
        _sub = cli.add_subcommand("monkey", "Random abuse, then on to the next level by touch alone");
        _sub->add_option("--seconds", _seconds, "Simulated seconds of abuse")->capture_default_str();
        _sub->add_option("--game", _game, "Abuse one mini-game only");
    }
    Outcome Run(const CommonOptions& common, ErrorCollector& errors) override {
        // The abuse crosses the level order, so it meets the levels the game skips.
        for (const std::string& line : SkippedLevelLines()) {
            errors.Excuse(line);
        }
        Outcome outcome;
        // Declared before the run, so it is destroyed after it, and the configuration written into
        // the folder stays in place while the game runs.
        const jv::test::TempFolder folder("playtest-monkey");
        CommonOptions own = common;
        if (!_game.empty()) {
            // Two failures share this branch, and the message tells them apart: no levels means an
            // unknown name or a game without content, otherwise the folder could not be made.
            const std::vector<std::string> levels = LevelsOf(_game);
            if (levels.empty() || !folder.Made()) {
                outcome.json["error"] =
                    levels.empty() ? "no such mini-game with content: " + _game : "cannot make a temporary folder";
                outcome.didWhatWasAsked = false;
                return outcome;
            }
            // Set on the copy before the run is built from it. The caller's own remote
            // configuration is passed along with the new order, and the common options stay as
            // they were.
            own.remoteConfig = WriteLevelOrderConfig(levels, common.remoteConfig, folder.Path());
        }
        GameRun run(own, !common.shotsDir.empty());
        std::string error;
        if (!run.Start(error)) {
            outcome.json["error"] = error;
            outcome.didWhatWasAsked = false;
            return outcome;
        }
        // Made before the abuse, so it also counts the levels that end during it. ReachNextLevel
        // takes its own starting count and needs one more: 2 ended in the abuse and 1 in the
        // recovery report "levels" as 3 and "stuck" as false.
        LevelCounter counter;
        Monkey monkey(common.seed);
        monkey.Play(run, _seconds);
        const bool reached = ReachNextLevel(run, counter, kRecoverySeconds, common.seed);
        outcome.json = {
            {"touches", monkey.Counts().touches},
            {"levels", counter.Levels()},
            {"stuck", !reached},
        };
        if (!reached) {
            // Described while the run is alive and still stands on the screen it could not leave.
            outcome.json["stuckOn"] = DescribeScreen(run);
        }
        outcome.didWhatWasAsked = reached;
        return outcome;
    }

private:
    // Every variant of one mini-game, as the level order of the run: the abuse then meets that game only.
    static std::vector<std::string> LevelsOf(const std::string& game) {
        const auto type = MiniGameSystem::ParseMiniGameType(game);
        const MiniGameSystem::GameTemplates table = app::GameTable();
        std::vector<std::string> levels;
        if (!type || !table.HasMiniGame(*type)) {
            return levels;
        }
        for (int variant = 0; variant < table.Variants(*type); ++variant) {
            levels.push_back(LevelIdFor(game, variant));
        }
        return levels;
    }

    // In simulated seconds, as ReachNextLevel measures it against the run's own clock, so a slow
    // machine does not shorten the recovery.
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
        // A folder that is already there is no error, and missing parent folders are made too.
        std::filesystem::create_directories(common.shotsDir);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        const auto result = art::gallery::WriteGallerySheets(common.shotsDir);
        // Written before the error is looked at, so a failure still lists the sheets that the
        // result names.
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
        // The check in Define lets three words through, so the last branch stands for "idle"
        // alone. A word added there without a case here would silently play idle.
        const Goal goal = _outcome == "win" ? Goal::Win : _outcome == "lose" ? Goal::Lose : Goal::Idle;
        const LevelResult result = PlayLevel(common, _game, _variant, goal);
        Outcome outcome;
        if (!result.error.empty()) {
            outcome.json["error"] = result.error;
            outcome.didWhatWasAsked = false;
            return outcome;
        }
        outcome.json = {
            {"game", _game},
            {"result", result.result},
            {"seconds", result.seconds},
            {"touches", result.touches},
            {"trace", std::to_string(result.trace)},
        };
        // Success means ending as asked, not winning: a lost level passes under --outcome lose and
        // fails under --outcome win.
        outcome.didWhatWasAsked = result.result == WantedResult(goal);
        return outcome;
    }

private:
    std::string _game;
    std::string _outcome = "win";
    int _variant = 0;
};

// Every screen, popup, overlay and micro game of the meta-game, opened in turn over the first level and
// pictured; the tour is the game's own, so the pictures show what a player would meet. Before it, on a
// device the console lets in, the tester's views and the advertisements, opened by touch as a tester would.
class ScreensCommand : public Command {
public:
    void Define(CLI::App& cli) override {
        _sub = cli.add_subcommand("screens", "Opens every screen of the meta-game and takes its picture");
    }
    Outcome Run(const CommonOptions& common, ErrorCollector&) override {
        Outcome outcome;
        if (common.shotsDir.empty()) {
            outcome.json["error"] = "screens wants --shots DIR";
            outcome.didWhatWasAsked = false;
            return outcome;
        }
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // The run's device is a tester's, so that the console's views open too.
        std::optional<jv::test::TempFolder> folder;
        CommonOptions own = common;
        if (own.dataDir.empty()) {
            // The optional is declared outside this block so that the folder lasts until Run
            // returns; declared in here, it would be gone before the game started. A folder given
            // by the caller is used as it is, and no temporary one is made.
            own.dataDir = folder.emplace("playtest-screens").Path();
        }
        if (own.dataDir.empty()) {
            outcome.json["error"] = "cannot make a temporary folder";
            outcome.didWhatWasAsked = false;
            return outcome;
        }
        // Comes before the run, so the folder is prepared by the time the game starts from it, and
        // is destroyed after the run has ended.
        const TesterDevice device(own.dataDir);
        GameRun run(own, true);
        // Made before Start, so that it is already there for whatever the start of the first level
        // announces.
        LevelWatch watch;
        std::string error;
        // ReachLevelStart is tried only after a start that worked. An empty error below therefore
        // means that the game started but its first level did not.
        if (!run.Start(error) || !ReachLevelStart(run, watch)) {
            outcome.json["error"] = error.empty() ? "the first level never started" : error;
            outcome.didWhatWasAsked = false;
            return outcome;
        }
        const TesterViewsTour tester = PictureTesterViews(run);
        const std::vector<std::string> screens = PictureScreens(run);
        std::vector<std::string> names = tester.shots;
        names.insert(names.end(), screens.begin(), screens.end());
        // The flag goes in by reference and is cleared for a missing picture. The next line must
        // combine with it and not assign afresh, or a missing picture would go unnoticed.
        outcome.json["shots"] = WrittenPictures(common.shotsDir, names, outcome.didWhatWasAsked);
        outcome.didWhatWasAsked = outcome.didWhatWasAsked && !screens.empty() && tester.error.empty();
        if (!tester.error.empty()) {
            outcome.json["error"] = tester.error;
        }
        return outcome;
    }

private:
    // Only the frames pictured are drawn: the game runs the same without drawing, and much faster.
    static TesterViewsTour PictureTesterViews(GameRun& run) {
        jv::Engine::SetDrawing(false);
        // Drawing has to be on for the frame that follows Shot, since that is the frame pictured,
        // and it goes off again at once so the tour runs on without drawing.
        const TesterViewsTour tour = OpenTesterViews(run, [&run](const std::string& name) {
            jv::Engine::SetDrawing(true);
            run.Shot(name);
            run.Frame();
            jv::Engine::SetDrawing(false);
        });
        // PictureScreens runs next and takes its pictures without switching drawing on itself, so
        // drawing has to be on again here.
        jv::Engine::SetDrawing(true);
        return tour;
    }

    // Works the other way round from the tester's views: drawing stays on and is switched off just
    // while time is advanced, so the shot callback needs no switching.
    static std::vector<std::string> PictureScreens(GameRun& run) {
        return Metagame::OpenEveryScreen({
            .advance =
                [&run](double seconds) {
                    jv::Engine::SetDrawing(false);
                    run.Advance(seconds);
                    jv::Engine::SetDrawing(true);
                },
            .shot =
                [&run](const std::string& name) {
                    run.Shot(name);
                    run.Frame();
                },
        });
    }

    // The pictures' paths; `allWritten` false when one is missing.
    static nlohmann::json WrittenPictures(const std::string& folder, const std::vector<std::string>& names,
                                          bool& allWritten) {
        nlohmann::json shots = nlohmann::json::array();
        for (const std::string& name : names) {
            const std::filesystem::path path = std::filesystem::path(folder) / (name + ".png");
            if (std::filesystem::exists(path)) {
                shots.push_back(path.string());
            } else {
                allWritten = false;
                std::fprintf(stderr, "playtest: no picture %s\n", path.c_str());
            }
        }
        return shots;
    }
};

nlohmann::json ToJson(const CampaignLevel& level) {
    nlohmann::json json = {
        {"index", level.index},           {"id", level.id},         {"game", level.game},
        {"result", level.result},         {"wanted", level.wanted}, {"microGames", level.microGames},
        {"savedLevel", level.savedLevel}, {"money", level.money},
    };
    // The key is present only when something was saved wrongly, so readers can test for the key
    // itself, as the campaign's tests do.
    if (!level.fault.empty()) {
        json["fault"] = level.fault;
    }
    if (level.retries > 0) {
        json["retries"] = level.retries;
    }
    return json;
}

nlohmann::json LapsToJson(const std::vector<LapCounts>& laps) {
    nlohmann::json json = nlohmann::json::array();
    for (const LapCounts& lap : laps) {
        // The counts form the entry itself, with lap, index and census added beside them, so a
        // reader finds "objects" directly in a lap and not one level down.
        nlohmann::json entry = ToJson(lap.counts);
        entry["lap"] = lap.lap;
        entry["index"] = lap.index;
        // The campaign leaves the census null when it was not asked for, and the key is then left
        // out.
        if (!lap.census.is_null()) {
            entry["census"] = lap.census;
        }
        json.push_back(entry);
    }
    return json;
}

// With drawing on, times every frame of a run and keeps those over the slow-frame limit, each with the
// mini-game whose level was in session then ("between levels" otherwise).
class SlowFrameWatch {
public:
    explicit SlowFrameWatch(GameRun& run) : _run(run) {
        // The callback holds a pointer to this object. That is why copying is deleted and why the
        // destructor puts an empty callback in its place: a frame timed later would otherwise call
        // into a dead object.
        _run.TimeEachFrame([this](double milliseconds) { Add(milliseconds); });
    }
    ~SlowFrameWatch() { _run.TimeEachFrame({}); }
    SlowFrameWatch(const SlowFrameWatch&) = delete;
    SlowFrameWatch& operator=(const SlowFrameWatch&) = delete;

    nlohmann::json Json() const { return {{"frames", _frames}, {"worstFrameMs", _worstMs}, {"slowFrames", _slow}}; }

private:
    void Add(double milliseconds) {
        ++_frames;
        _worstMs = std::max(_worstMs, milliseconds);
        // A frame exactly at the limit is not slow. With the 100 ms that the option's help gives,
        // frames of 16, 100 and 140 ms make 3 frames, a worst of 140 and one slow entry.
        if (milliseconds <= SlowFrame::kLimitMs) {
            return;
        }
        const auto& level = MiniGameSystem::LevelManager::Session();
        const std::string game =
            level.HasSession() ? std::string(MiniGameSystem::Name(level.MiniGameType())) : "between levels";
        // "seconds" is the run's simulated time, which tells where in the campaign the frame fell,
        // while "ms" is what the frame itself took.
        _slow.push_back({{"seconds", _run.Seconds()}, {"ms", milliseconds}, {"game", game}});
    }

    GameRun& _run;
    int _frames = 0;
    double _worstMs = 0.0;
    nlohmann::json _slow = nlohmann::json::array();
};

// Plays on from the saved level through the real level flow and whatever comes between the levels.
class CampaignCommand : public Command {
public:
    void Define(CLI::App& cli) override {
        _sub = cli.add_subcommand("campaign", "Plays the level order on, by touch, with all that comes between");
        _sub->add_option("--levels", _settings.levels, "Entries of the level order to cover")
            ->capture_default_str()
            ->check(CLI::PositiveNumber);
        // Counts played levels, not entries: with 3, the third and sixth levels played are meant
        // to be lost, and skipped ones do not move the count. A game whose player cannot lose is
        // played to win even on its turn.
        _sub->add_option("--lose-every", _settings.loseEvery, "Lose every K-th level played (0: none)")
            ->capture_default_str()
            ->check(CLI::NonNegativeNumber);
        _sub->add_flag("--census", _settings.census, "Each lap also gives its objects by place in the scene");
        _sub->add_flag("--slow-frames", _slowFrames, "Draw every frame and list those over 100 ms");
    }
    Outcome Run(const CommonOptions& common, ErrorCollector& errors) override {
        for (const std::string& line : SkippedLevelLines()) {
            errors.Excuse(line);
        }
        Outcome outcome;
        // Either wish turns drawing on: timing frames needs them drawn even when no pictures are
        // asked for.
        GameRun run(common, _slowFrames || !common.shotsDir.empty());
        std::string error;
        if (!run.Start(error)) {
            outcome.json["error"] = error;
            outcome.didWhatWasAsked = false;
            return outcome;
        }
        // Declared after the run, so it is destroyed first; its destructor still calls the run.
        // Being filled after Start, it leaves out the frames of the start itself.
        std::optional<SlowFrameWatch> watch;
        if (_slowFrames) {
            watch.emplace(run);
        }
        // The seed is a common option and not one of this subcommand's, so it is copied in here,
        // before the campaign reads its settings.
        _settings.seed = common.seed;
        const CampaignResult result = PlayCampaign(run, _settings);
        outcome.json = {{"played", nlohmann::json::array()},
                        {"laps", LapsToJson(result.laps)},
                        {"money", result.money},
                        {"seconds", result.seconds},
                        {"stuck", result.stuck},
                        {"visitorTaps", result.visitorTaps}};
        outcome.didWhatWasAsked = !result.stuck;
        for (const CampaignLevel& level : result.played) {
            outcome.json["played"].push_back(ToJson(level));
            // A skipped entry passes, since both its wanted and its result are "skipped". A level
            // lost on purpose and then restarted is wanted "won" from then on, so its retry has to
            // be won. One left "running" by a stuck run fails.
            outcome.didWhatWasAsked = outcome.didWhatWasAsked && level.fault.empty() && level.result == level.wanted;
        }
        if (result.stuck) {
            outcome.json["stuckOn"] = result.stuckOn;
        }
        if (watch) {
            outcome.json["frames"] = watch->Json();
        }
        return outcome;
    }

private:
    CampaignSettings _settings;
    bool _slowFrames = false;
};

}  // namespace

// The parser writes option values straight into the command objects, so the returned list has to
// live until the chosen command has run. Holding them by pointer keeps their addresses the same
// when the vector grows or moves.
std::vector<std::unique_ptr<Command>> Commands() {
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<ListCommand>());
    commands.push_back(std::make_unique<GameCommand>());
    commands.push_back(std::make_unique<BenchCommand>());
    commands.push_back(std::make_unique<MonkeyCommand>());
    commands.push_back(std::make_unique<CampaignCommand>());
    commands.push_back(std::make_unique<ScreensCommand>());
    commands.push_back(std::make_unique<GalleryCommand>());
    return commands;
}

}  // namespace playtest
