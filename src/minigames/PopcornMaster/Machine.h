#pragma once
// PopcornMaster's popcorn machine, standing on the counter: a striped red cart, on it a glass case with red
// corner posts under a roof with a sign, the kettle hanging from the roof, popcorn heaped on the case's
// floor round the hot plate, and the plate (the oven) with its glow in the middle, where each box stands in
// turn under the kettle.

#include "engine/draw/MeshRenderer.h"
#include "engine/math/Space.h"
#include "engine/scene/Object.h"

namespace MiniGames::PopcornMaster_Minigame {

// The cold plate is lilac steel, not grey: the shade of the look is violet, and grey reads as unfinished.
inline const jv::vec4 kPlateColour{0.66f, 0.6f, 0.98f, 1.0f};
inline const jv::vec4 kHotColour{1.0f, 0.5f, 0.25f, 1.0f};
inline const jv::vec3 kHotEmission{0.55f, 0.16f, 0.0f};
inline const jv::vec4 kGlowColour{1.0f, 0.62f, 0.2f, 0.0f};
inline const jv::vec3 kKettleSteel{0.77f, 0.74f, 0.97f};

struct Machine {
    jv::MeshRenderer* plate = nullptr;  // its tint and emission show the heat
    jv::MeshRenderer* glow = nullptr;
    jv::vec3 floor{0.0f};  // where a box's floor stands, in the coordinates of the machine's parent
};

// Adds the machine under `counter` (y = 0 its top) with its middle at `at`.
Machine AddMachine(jv::Object& counter, jv::vec3 at);

}  // namespace MiniGames::PopcornMaster_Minigame
