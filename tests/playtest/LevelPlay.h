#pragma once
// Playing levels as a person would, for the playtest commands: accepting the consent prompt, tapping a
// labelled button, playing the running mini-game with its scripted player, and following the level's
// events (started, won, lost).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/base/Lifetime.h"
#include "playtest/ScriptedPlayer.h"
#include "support/TempFolder.h"

namespace playtest {

class GameRun;

// Hears the level events while it lives.
class LevelWatch : public jv::Owner {
public:
    LevelWatch();
    int Started() const { return _started; }
    int Won() const { return _won; }
    int Lost() const { return _lost; }
    int Ended() const { return _won + _lost; }

private:
    int _started = 0;
    int _won = 0;
    int _lost = 0;
};

// Taps the centre of the first visible button whose label reads `label`; false when there is none.
bool TapButtonLabelled(GameRun& run, const std::string& label);

// A hash of every active object's world position, for comparing runs.
std::uint64_t PoseTrace(const GameRun& run);

// The mini-games that have content in the game's table, in the order of their type.
std::vector<MiniGameSystem::MiniGameTypes> BuiltMiniGames();

// The name of the level identifier for a mini-game's variant ("AOa" for BalloonPump's first).
std::string LevelIdFor(const std::string& game, int variant);

// Writes a remote configuration whose level order is `levelIds`, over the one at `base` (the shipped one
// when empty), as `folder`/remote-config.json; returns its path.
std::string WriteLevelOrderConfig(const std::vector<std::string>& levelIds, const std::string& base,
                                  const std::string& folder);

// Writes a remote configuration that plays only `levelId`, over the shipped one, with no key or money
// bubbles; returns its path.
std::string WriteSingleLevelConfig(const std::string& levelId, const std::string& folder);

struct CommonOptions;

// Taps "Continue" on the consent prompt, as a new player does, until the level has started and nothing
// covers it; false when that does not happen within half a minute.
bool ReachLevelStart(GameRun& run, const LevelWatch& watch);

struct LevelResult {
    std::string result;    // "won", "lost" or "running"
    double seconds = 0.0;  // simulated, from the level's start to its result
    int touches = 0;
    std::uint64_t trace = 0;  // poses along the way and the result: equal for equal seeds
    std::string error;        // why the level could not be played
};

// Plays one level of `game` (its variant) in a new run of the game: accepts consent by touch, waits until
// nothing covers the level, then lets the game's scripted player play for `goal`, taking pictures when
// the options ask for them (start, play-1 ... play-4, end). `started`, when given, sees the run once the game
// has started, before its first frame.
LevelResult PlayLevel(const CommonOptions& options, const std::string& game, int variant, Goal goal,
                      const std::function<void(GameRun&)>& started = {});

// What a level's result should read for a goal.
std::string WantedResult(Goal goal);

}  // namespace playtest
