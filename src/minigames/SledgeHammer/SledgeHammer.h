#pragma once
// SledgeHammer's content: the mini-game's object template and its level variants. The template (Scene.cpp)
// holds the park, the camera with its zoom, and the canvas with the timing cross, the power gauge, the
// countdown and the praise word; each variant (Levels.cpp) holds a machine and the character with the two
// hammers of the rewarded items. The application's game table registers MiniGameTemplate with kVariantCount
// variants (Ja, Jb, Jc).

#include <vector>

#include "engine/math/Space.h"
#include "engine/scene/Template.h"

namespace MiniGames::SledgeHammer_Minigame {

inline constexpr int kVariantCount = 3;
// The picture that offers rewarded item 1 (item 0 is the player's from the start).
inline constexpr const char* kCandyHammerPicture = "\U0001F36D";

std::vector<jv::Template> LevelTemplates();
jv::Template MiniGameTemplate();

// Colliders are made in Colliders.cpp: the physics and tween headers both name an Axis.
void AddTriggerBox(jv::Object& object, jv::vec3 centre, jv::vec3 size, bool enabled);
void AddSolidBox(jv::Object& object, jv::vec3 size);
// A kinematic body that, once let go, falls straight down and does not turn.
void AddFallingBody(jv::Object& object, jv::vec3 size);

}  // namespace MiniGames::SledgeHammer_Minigame
