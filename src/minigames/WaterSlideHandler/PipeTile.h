#pragma once
// A pipe tile as the player sees it: a square pad on the tower's face with a pipe across it, a bend or a
// straight run, in two looks: "Dark" (deep blue, at its angle) and "Light" (pale, to be turned). The tile
// is built turned to the angle that joins its neighbours, with a collider for taps, and carries the rules'
// PipeCellBehaviour.

#include <string>

#include "engine/math/Space.h"
#include "engine/scene/Object.h"

namespace MiniGames::WaterSlideHandler_Minigame {

enum class PipeShape { Bend, Straight };

struct PipeJoint {
    PipeShape shape = PipeShape::Straight;
    int degrees = 0;  // the tile's z angle: a multiple of 90
};

// The shape and angle whose pipe opens towards both directions (unit steps in the tower's plane).
PipeJoint JointBetween(jv::vec2 towardsA, jv::vec2 towardsB);

// Adds a tile named `name` under `parent` at `at`.
jv::Object& AddPipeTile(jv::Object& parent, const std::string& name, jv::vec3 at, PipeJoint joint);

}  // namespace MiniGames::WaterSlideHandler_Minigame
