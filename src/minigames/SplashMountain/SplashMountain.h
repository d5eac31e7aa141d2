#pragma once
// SplashMountain's content: the mini-game's object template, its level variants and the pictures of
// its two riders for the rewarded offer. The application registers the template in its template list.

#include <vector>

#include "core/LevelData.h"
#include "engine/scene/Template.h"

namespace MiniGames::SplashMountain_Minigame {

inline constexpr const char* kTemplateKey = "minigames/SplashMountain";
inline constexpr int kVariantCount = 3;

// The level variants, in order (Levels.cpp).
std::vector<jv::Template> LevelTemplates();
// The mini-game's template (Scene.cpp): park, boat with its riders and camera, canvas with hearts,
// touch area and hint, and the variants.
jv::Template MiniGameTemplate();
// Registers the template and the riders' offer pictures, and names the template in the list's slot.
void RegisterSplashMountain(MiniGameSystem::MiniGamesPrefabList& list);

}  // namespace MiniGames::SplashMountain_Minigame
