#pragma once
// A pipe tile as the player sees it: a square pad on the tower's face with a chute across it, an open half
// pipe that bends or runs straight, in two looks: "Dark" (saturated on a deep socket, at its angle) and
// "Light" (pale, to be turned), and "Water" along its floor, which the scene shows once the slide runs. The
// tile is built turned to the angle that joins its neighbours, with a collider for taps, and carries the
// rules' PipeCellBehaviour.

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

// How far a chute's floor stands from its tile's middle along z (negative: towards the camera).
float ChuteFloorZ();

// Adds a tile named `name` under `parent` at `at`.
jv::Object& AddPipeTile(jv::Object& parent, const std::string& name, jv::vec3 at, PipeJoint joint);

}  // namespace MiniGames::WaterSlideHandler_Minigame
