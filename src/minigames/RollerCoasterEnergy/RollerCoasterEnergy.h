#pragma once
// RollerCoasterEnergy's content: the mini-game's object template and its level variants. The application
// registers MakeTemplate in its game table with kVariantCount variants.

#include <vector>

#include "core/LevelData.h"
#include "engine/scene/Template.h"

namespace MiniGames::RollerCoasterEnergy_Minigame {

inline constexpr int kVariantCount = 3;
inline constexpr const char* kTemplateKey = "minigames/RollerCoasterEnergy";

// The level variants, in order (Levels.cpp): a track of lifts and drops, the cart, pickups and markers.
std::vector<jv::Template> LevelTemplates();
// The mini-game's template (Scene.cpp): camera rig, canvas with gauge, readout and hint, the variants.
jv::Template MakeTemplate();
// Registers the template under kTemplateKey and names it in the list's RollerCoasterEnergy slot.
void RegisterRollerCoasterEnergy(MiniGameSystem::MiniGamesPrefabList& list);

}  // namespace MiniGames::RollerCoasterEnergy_Minigame
