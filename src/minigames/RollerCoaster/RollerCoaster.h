#pragma once
// RollerCoaster's content: the mini-game's object template and its level variants. The application
// registers MakeTemplate in its game table with kVariantCount variants.

#include <vector>

#include "core/LevelData.h"
#include "engine/scene/Template.h"

namespace MiniGames::RollerCoaster_Minigame {

inline constexpr int kVariantCount = 3;
inline constexpr const char* kTemplateKey = "minigames/RollerCoaster";

// The level variants, in order (Levels.cpp): the track through the park, the car, obstacles and points.
std::vector<jv::Template> LevelTemplates();
// The mini-game's template (Scene.cpp): controller, camera rig, light and canvas, with the variants.
jv::Template MakeTemplate();
// Registers the template under kTemplateKey and names it in the list's RollerCoaster slot.
void RegisterRollerCoaster(MiniGameSystem::MiniGamesPrefabList& list);

}  // namespace MiniGames::RollerCoaster_Minigame
