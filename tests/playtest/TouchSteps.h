#pragma once
// Small steps of a person at the whole game, shared by the tests that drive the application by touch:
// getting past the consent prompt to a started level, tapping an object where it shows, dragging a list
// until an object in it is in view, and writing a remote configuration with a chosen level order.
// Every step acts only through the run's finger and waits as a person would.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Space.h"

namespace jv {
class Object;
class ScrollView;
}  // namespace jv

namespace playtest {

class GameRun;
class LevelWatch;

// Runs frames, tapping "Continue" while the consent prompt shows, until the first level has started and
// neither the loading screen nor an alert covers it. False when that takes longer than a person would wait.
bool ReachFirstLevel(GameRun& run, const LevelWatch& watch);

// The first active object of that name anywhere in the scene (depth first), or null.
jv::Object* FindShownObject(GameRun& run, const std::string& name);

// Plays the level that is running now to its end with its mini-game's scripted player, meeting whatever
// comes up with a ScreenVisitor that declines every offer. Says "won", "lost", "running" (it did not end in
// `seconds`) or why it could not be played.
// `eachFrame`, when given, runs after every frame.
std::string PlayRunningLevel(GameRun& run, const std::function<void()>& eachFrame = {}, double seconds = 240.0);

// Where the object's rectangle shows, in game pixels.
jv::vec2 CentreOf(const jv::Object& object);

// Taps the object's centre once the finger is free, and lets `afterSeconds` pass.
void TapObject(GameRun& run, const jv::Object& object, double afterSeconds = 0.4);

// Drags the list by its content until the object's centre is well inside the list's view; false if it
// never gets there.
bool DragIntoView(GameRun& run, jv::ScrollView& list, const jv::Object& object);

// The shipped remote configuration with `changes` laid over it, written into `folder`; returns its path.
std::string WriteRemoteConfig(const nlohmann::json& changes, const std::string& folder);

// The shipped settings file with `serviceChanges` laid over its "sdk.services", written into `folder`;
// returns its path.
std::string WriteSettings(const nlohmann::json& serviceChanges, const std::string& folder);

// A level-order value naming the given level identifiers in turn.
std::string LevelOrderOf(const std::vector<std::string>& levelIds);

}  // namespace playtest
