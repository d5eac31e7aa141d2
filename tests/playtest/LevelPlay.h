#pragma once
// Playing levels as a person would, for the playtest commands: accepting the consent prompt, tapping a
// labelled button, playing the running mini-game with its scripted player, and following the level's
// events (started, won, lost).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Lifetime.h"
#include "playtest/ScriptedPlayer.h"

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

// The name of the level identifier for a mini-game's variant ("AOa" for BalloonPump's first).
std::string LevelIdFor(const std::string& game, int variant);

// Writes a remote configuration that plays only `levelId`, over the shipped one; returns its path.
std::string WriteSingleLevelConfig(const std::string& levelId, const std::string& folder);

}  // namespace playtest
