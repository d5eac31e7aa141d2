#pragma once
// SplashMountain's content: the mini-game's object template, its level variants and the picture of
// its second rider for the rewarded offer. The application registers the template in its template list.

#include <vector>

#include "core/LevelData.h"
#include "engine/scene/Template.h"

namespace MiniGames::SplashMountain_Minigame {

inline constexpr const char* kTemplateKey = "minigames/SplashMountain";
inline constexpr int kVariantCount = 3;
// Metres from the flume's middle to the middle of the walk on either bank, where the bystanders stand.
inline constexpr float kWalkMiddle = 2.42f;
// The picture that offers rewarded item 1, the second rider (item 0, the first, rides from the start).
inline constexpr const char* kSecondRiderPicture = "\U0001F9D2";

// The level variants, in order (Levels.cpp).
std::vector<jv::Template> LevelTemplates();
// The mini-game's template (Scene.cpp): park, boat with its riders and camera, canvas with hearts,
// touch area and hint, and the variants.
jv::Template MiniGameTemplate();
// Registers the template and names it in the list's slot.
void RegisterSplashMountain(MiniGameSystem::MiniGamesPrefabList& list);

}  // namespace MiniGames::SplashMountain_Minigame
