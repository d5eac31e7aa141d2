#pragma once
// RollerCoasterEnergy's content: the mini-game's object template and its level variants. The application
// registers MakeTemplate in its game table with kVariantCount variants.

#include <vector>

#include "core/LevelData.h"
#include "engine/math/Space.h"
#include "engine/scene/Template.h"

namespace MiniGames::RollerCoasterEnergy_Minigame {

inline constexpr int kVariantCount = 3;
inline constexpr const char* kTemplateKey = "minigames/RollerCoasterEnergy";

// Metres above the lawn where the track starts, the cart waiting on it at the station (the track's origin).
inline constexpr float kStationHeight = 5.0f;

// The following camera's usual pose: above the cart and out to its right, in world axes, turned in to look at
// the riders' faces and down over the park. The scene starts there, and the cart's camera returns to it after
// each lift's longer view. Angles are given as they read back, in [0, 360): the turn between the two views
// is tweened angle by angle, and -13 against 348 would spin the camera round.
inline constexpr jv::vec3 kCameraNormalOffset{1.5f, 4.9f, -5.6f};
inline constexpr jv::vec3 kCameraNormalEuler{27.0f, 347.0f, 0.0f};
inline constexpr jv::vec3 kCameraLongOffset{2.1f, 6.4f, -8.6f};
inline constexpr jv::vec3 kCameraLongEuler{27.0f, 348.0f, 0.0f};

// The level variants, in order (Levels.cpp): a track of lifts and drops, the cart, pickups and markers.
std::vector<jv::Template> LevelTemplates();
// The mini-game's template (Scene.cpp): camera rig, canvas with gauge, readout and hint, the variants.
jv::Template MakeTemplate();
// Registers the template under kTemplateKey and names it in the list's RollerCoasterEnergy slot.
void RegisterRollerCoasterEnergy(MiniGameSystem::MiniGamesPrefabList& list);

}  // namespace MiniGames::RollerCoasterEnergy_Minigame
