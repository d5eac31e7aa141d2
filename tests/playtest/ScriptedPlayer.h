#pragma once
// A scripted player proves that a person can win a mini-game. It plays by a person's means only:
// - it acts only through its finger (pointer events at places that are on screen and not covered),
// - it reads what a player could see (objects' poses, what a bar or counter shows) and changes nothing,
// - it reacts no sooner than 0.2 s after what it reacts to (steady motion may be anticipated).
// The finger enforces the rest (taps a second, speed, aim). A mini-game without a player fails the
// table-driven test that wins every game in every variant.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Space.h"

namespace jv {
class Scene;
class Object;
}  // namespace jv

namespace playtest {

class HumanFinger;

enum class Goal { Win, Lose, Idle };

// What the player can see of the game right now.
class PlayerView {
public:
    PlayerView(jv::Scene& scene, double seconds) : _scene(scene), _seconds(seconds) {}

    double Seconds() const { return _seconds; }
    const jv::Scene& Scene() const { return _scene; }
    // The first active object of that name anywhere in the scene, or null.
    const jv::Object* Find(const std::string& name) const;
    // Where a world point shows on screen, in game pixels, through the main camera; false when behind it.
    bool ToScreen(jv::vec3 world, jv::vec2& screen) const;
    // Whether a screen point is inside the picture and clear of the banner and the top panel.
    static bool IsPlayable(jv::vec2 screen);
    // Whether a finger pressed there, give or take its aim, lands on the running mini-game, not on
    // something of the meta-game that floats over it (a key or money bubble).
    bool IsClear(jv::vec2 screen) const;
    // The playable, clear point nearest `wanted` (looking up to a few finger widths away), as a person
    // presses beside a bubble rather than on it; `wanted` itself when none is.
    jv::vec2 ClearPointNear(jv::vec2 wanted) const;

private:
    jv::Scene& _scene;
    double _seconds;
};

class ScriptedPlayer {
public:
    virtual ~ScriptedPlayer() = default;
    // Called once a frame while the level plays; acts through `finger` only.
    virtual void Play(const PlayerView& view, HumanFinger& finger) = 0;
};

struct PlayerEntry {
    std::string game;  // MiniGameTypes name
    std::unique_ptr<ScriptedPlayer> (*make)(Goal goal, int variant);
    bool canLose = true;  // the mini-game's rules let careless play lose it
};

// One row a mini-game, in tests/playtest/players/Players.cpp.
const std::vector<PlayerEntry>& Players();
const PlayerEntry* FindPlayer(const std::string& game);

}  // namespace playtest
