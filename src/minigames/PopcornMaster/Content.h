#pragma once
// The pieces of PopcornMaster's scene that take physics (Boxes.cpp): the boxes with their kernels, the
// limit lines and the fall detector. Scene.cpp builds the rest and wires them to the rules.

#include <cstdint>
#include <vector>

#include "engine/math/Space.h"
#include "engine/scene/Object.h"

namespace MiniGames::PopcornMaster_Minigame {

namespace PopcornMasterScripts {
class LimitLine;
class PopcornBox;
}  // namespace PopcornMasterScripts

// The inside of a box as served, in metres, from the middle of its floor.
struct BoxSize {
    float width = 0.47f;   // x
    float depth = 0.275f;  // z
    float height = 0.5f;   // y, floor to rim
};

inline constexpr BoxSize kBox{};

// A box with its kernels, hidden until the rules show it, standing at `at` (the middle of its floor).
PopcornMasterScripts::PopcornBox& AddPopcornBox(jv::Object& parent, std::uint32_t seed, jv::vec3 at);

// A line across the box at `height` above its floor, `x` from its middle; `width` is the line's length.
PopcornMasterScripts::LimitLine& AddLimitLine(jv::Object& parent, bool green, jv::vec3 at, float width);

// A solid block for spilled popcorn, its top's middle at `top`, and the trigger just above it that catches
// what lands there.
void AddLanding(jv::Object& parent, jv::vec3 top, jv::vec3 size);

// A solid block (the machine's base) that popcorn rests on.
void AddSolidBlock(jv::Object& object, jv::vec3 centre, jv::vec3 size);

}  // namespace MiniGames::PopcornMaster_Minigame
