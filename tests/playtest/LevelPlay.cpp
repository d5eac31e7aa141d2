/*
 * Writes a one-level remote configuration, runs the game on it and lets a scripted player play the
 * level to a result. Control passes from PlayLevel through ReachLevelStart, which taps the consent
 * away, to PlayStartedLevel, which lets the player act between frames. A LevelWatch counts the
 * level events meanwhile, and both loops stop by its counts, so it must exist before the frames
 * that raise them. Time limits are in the run's simulated seconds, not real time.
 */
#include "playtest/LevelPlay.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "app/GameTable.h"
#include "core/GameTypes.h"
#include "core/LevelIDs.h"
#include "core/LevelManager.h"
#include "engine/app/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Alert.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "playtest/GameRun.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

// Searches depth first, the object before its children, and wants the whole text to match exactly.
// An inactive object hides its whole subtree, so a label on a closed panel is not found.
const jv::Text* FindLabel(const jv::Object& object, const std::string& label) {
    if (!object.ActiveInHierarchy()) {
        return nullptr;
    }
    if (const auto* text = object.Get<jv::Text>(); text && text->text == label) {
        return text;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (const jv::Text* found = FindLabel(object.Child(i), label)) {
            return found;
        }
    }
    return nullptr;
}

// Multiplying after each xor makes the order of the values count, so the same poses met in another
// order give another hash. Unsigned overflow simply wraps.
void HashInto(std::uint64_t& hash, std::uint64_t value) {
    constexpr std::uint64_t kPrime = 1099511628211ull;
    hash = (hash ^ value) * kPrime;
}

void HashTree(const jv::Object& object, std::uint64_t& hash) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    const jv::vec3 position = object.Position();
    // The cast drops the fraction towards zero: 1.2345 becomes 1234. Going through a signed
    // integer first matters for negative positions, as converting a negative float straight to an
    // unsigned type is undefined.
    for (int axis = 0; axis < 3; ++axis) {
        // Rounded to a millimetre, so that the hash speaks of poses, not of float noise.
        HashInto(hash, static_cast<std::uint64_t>(static_cast<std::int64_t>(position[axis] * 1000.0f)));
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        HashTree(object.Child(i), hash);
    }
}

constexpr double kStartSeconds = 30.0;  // consent, remote values and the first load
constexpr double kIdleSeconds = 60.0;
constexpr double kMaxLevelSeconds = 240.0;
constexpr int kPlayShots = 4;
constexpr double kPlayShotEvery = 3.0;  // seconds of play between pictures
constexpr int kTraceEveryFrames = 30;

// Whether the loading screen or an alert still covers the game.
bool Covered(GameRun& run) {
    return jv::Alert::IsOpen() || run.App().Scene().Find("LoadingScreen") != nullptr;
}

}  // namespace

bool ReachLevelStart(GameRun& run, const LevelWatch& watch) {
    const double end = run.Seconds() + kStartSeconds;
    double nextLook = 0.0;
    while (run.Seconds() < end && (watch.Started() == 0 || Covered(run))) {
        // At most one tap a second, and none while the finger is still busy with the last one. A
        // look that finds no button is simply repeated a second later.
        if (run.Seconds() >= nextLook && run.Finger().Idle()) {
            TapButtonLabelled(run, "Continue");
            nextLook = run.Seconds() + 1.0;
        }
        run.Frame();
    }
    // The loop also ends when time runs out, so both conditions are tested again here.
    return watch.Started() > 0 && !Covered(run);
}

namespace {

// A line on standard error every ten simulated seconds, so a stuck run shows where it stands.
void ReportProgress(const GameRun& run, double start) {
    constexpr double kEvery = 10.0;
    const double played = run.Seconds() - start;
    // The remainder drops below one frame's length about once in ten seconds: at 20.01 s it is
    // 0.01 and the line is printed, a frame later it is about 0.027 and it is not.
    if (std::fmod(played, kEvery) < GameRun::kFrameSeconds) {
        std::fprintf(stderr, "playtest: %.0f s played%s%s\n", played, jv::Engine::Frozen() ? ", frozen" : "",
                     jv::Alert::IsOpen() ? ", alert open" : "");
    }
}

LevelResult PlayStartedLevel(GameRun& run, const LevelWatch& watch, ScriptedPlayer& player, Goal goal) {
    LevelResult result;
    run.Shot("start");
    const double start = run.Seconds();
    // The finger's count covers the whole run; subtracting this leaves out the taps that accepted
    // the consent.
    const int touchesBefore = run.Finger().Touches();
    const double limit = goal == Goal::Idle ? kIdleSeconds : kMaxLevelSeconds;
    int shots = 0;
    int frame = 0;
    while (watch.Ended() == 0 && run.Seconds() - start < limit) {
        // Poses every half second, and the result, make the run's trace.
        if (frame++ % kTraceEveryFrames == 0) {
            result.trace = result.trace * 31 + PoseTrace(run);
        }
        // While an advertisement shows, the player gets no turn, but frames still run and their
        // time counts towards the limit.
        if (!GameRun::AdvertisementShowing()) {
            player.Play(PlayerView(run.App().Scene(), run.Seconds()), run.Finger());
            if (goal == Goal::Lose && run.Finger().Idle()) {
                TapButtonLabelled(run, "No thanks");
            }
        }
        run.Frame();
        ReportProgress(run, start);
        // The next picture is due at 3 s times its number: play-1 at 3 s, play-4 at 12 s. A level
        // that ends sooner leaves fewer pictures.
        if (shots < kPlayShots && run.Seconds() - start >= kPlayShotEvery * (shots + 1)) {
            run.Shot("play-" + std::to_string(++shots));
        }
    }
    // Taken before the extra second below, which would otherwise count as play.
    result.seconds = run.Seconds() - start;
    result.touches = run.Finger().Touches() - touchesBefore;
    // With neither event heard, the loop ended at its time limit and the level is still running.
    result.result = watch.Won() ? "won" : watch.Lost() ? "lost" : "running";
    result.trace = result.trace * 31 + std::hash<std::string>{}(result.result);
    run.Advance(1.0);
    run.Shot("end");
    run.Frame();
    return result;
}

}  // namespace

// These words must match those PlayStartedLevel writes. An idle goal is met when the level
// outlasts its 60 seconds.
std::string WantedResult(Goal goal) {
    return goal == Goal::Win ? "won" : goal == Goal::Lose ? "lost" : "running";
}

LevelResult PlayLevel(const CommonOptions& options, const std::string& game, int variant, Goal goal,
                      const std::function<void(GameRun&)>& started) {
    LevelResult failed;
    const std::string levelId = LevelIdFor(game, variant);
    const PlayerEntry* entry = FindPlayer(game);
    // The identifier is empty when the name is no mini-game type, and the entry is null when no
    // player is listed for it.
    if (levelId.empty() || !entry) {
        failed.error = "no scripted player for " + game;
        return failed;
    }
    // A folder of this run's own: runs side by side must not read each other's level.
    const jv::test::TempFolder folder("playtest-config");
    if (!folder.Made()) {
        failed.error = "cannot make a temporary folder";
        return failed;
    }
    // Works on a copy, so the caller's options keep their own remote configuration.
    CommonOptions own = options;
    own.remoteConfig = WriteSingleLevelConfig(levelId, folder.Path());
    // Declared after the folder and so destroyed before it. The game is drawn only when pictures
    // are wanted.
    GameRun run(own, !options.shotsDir.empty());
    if (!run.Start(failed.error)) {
        return failed;
    }
    if (started) {
        started(run);
    }
    // Counts start from here, so the watch is made before ReachLevelStart runs any frames.
    LevelWatch watch;
    if (!ReachLevelStart(run, watch)) {
        failed.error = "the level never started, or stayed covered";
        return failed;
    }
    auto player = entry->make(goal, variant);
    return PlayStartedLevel(run, watch, *player, goal);
}

LevelWatch::LevelWatch() {
    using MiniGameSystem::LevelManager;
    LevelManager::LevelSessionStarted.Subscribe(*this, [this] { ++_started; });
    // Each completion adds to exactly one of the two counts, which is why Ended can be their sum.
    LevelManager::LevelSessionCompleted.Subscribe(
        *this, [this](const MiniGameSystem::LevelCompletionPayload& end) { ++(end.isSuccessful ? _won : _lost); });
}

// True means that the tap was handed to the finger, not that the button has answered: the press
// and release play out over the following frames.
bool TapButtonLabelled(GameRun& run, const std::string& label) {
    jv::Scene& scene = run.App().Scene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        const jv::Text* text = FindLabel(scene.Root(i), label);
        if (!text) {
            continue;
        }
        // The label sits on the button or inside it: tap the nearest rectangle that holds it.
        const jv::Object* target = text->GetObject().Parent() ? text->GetObject().Parent() : &text->GetObject();
        // Without a rectangle on that object, the search moves on to the next root, not to another
        // label under this one.
        if (const auto* rect = target->Get<jv::RectTransform>()) {
            run.Finger().Tap(rect->ScreenRect().Centre());
            return true;
        }
    }
    return false;
}

std::uint64_t PoseTrace(const GameRun& run) {
    std::uint64_t hash = 1469598103934665603ull;
    // The cast serves only to reach the scene; the walk reads it and changes nothing.
    jv::Scene& scene = const_cast<GameRun&>(run).App().Scene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        HashTree(scene.Root(i), hash);
    }
    return hash;
}

std::vector<MiniGameSystem::MiniGameTypes> BuiltMiniGames() {
    std::vector<MiniGameSystem::MiniGameTypes> built;
    const MiniGameSystem::GameTemplates table = app::GameTable();
    for (int value = 0; value < MiniGameSystem::kMiniGameTypeCount; ++value) {
        const auto type = static_cast<MiniGameSystem::MiniGameTypes>(value);
        if (table.HasMiniGame(type)) {
            built.push_back(type);
        }
    }
    return built;
}

// An unknown name gives an empty string, which PlayLevel takes as a failure.
std::string LevelIdFor(const std::string& game, int variant) {
    const auto type = MiniGameSystem::ParseMiniGameType(game);
    if (!type) {
        return {};
    }
    const auto id = MiniGameSystem::MakeLevelId(static_cast<int>(*type), variant);
    return MiniGameSystem::Name(id);
}

std::string WriteLevelOrderConfig(const std::vector<std::string>& levelIds, const std::string& base,
                                  const std::string& folder) {
    nlohmann::json config = nlohmann::json::object();
    const std::filesystem::path shipped = app::GameApp::ConfigDir() / "remote-config.json";
    std::ifstream source(base.empty() ? shipped : std::filesystem::path(base));
    if (source) {
        // Parsing without exceptions yields a non-object for broken text. That case, like a file
        // that cannot be opened, starts from an empty configuration.
        config = nlohmann::json::parse(source, nullptr, false);
        if (!config.is_object()) {
            config = nlohmann::json::object();
        }
    }
    std::string order;
    for (const std::string& id : levelIds) {
        // The order is one string with quoted names inside, not a JSON array: AOa and AOb give
        // "AOa","AOb". An empty list gives an empty string.
        order += (order.empty() ? "\"" : ",\"") + id + "\"";
    }
    config["LevelOrder"] = order;
    const std::string path = folder + "/remote-config.json";
    // The temporary stream closes at the end of this statement, so the file is complete when
    // WriteSingleLevelConfig reads it back.
    std::ofstream(path) << config.dump(2);
    return path;
}

std::string WriteSingleLevelConfig(const std::string& levelId, const std::string& folder) {
    const std::string path = WriteLevelOrderConfig({levelId}, {}, folder);
    std::ifstream written(path);
    nlohmann::json config = nlohmann::json::parse(written, nullptr, false);
    // One level judges the mini-game alone: no key or money bubbles float over it (the campaign plays with
    // them). An absent list keeps the built-in one, which is empty.
    for (const char* overlay : {"KeyUsingGames", "PrimaryMoneyBubbleGames", "SecondaryMoneyBubbleGames"}) {
        config.erase(overlay);
    }
    // Opening the file for writing empties it, so this must come after the parse above has read it
    // all.
    std::ofstream(path) << config.dump(2);
    return path;
}

}  // namespace playtest
