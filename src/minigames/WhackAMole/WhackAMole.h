#pragma once
// WhacAMole's content: the mini-game's object template and its level variants. The application's game
// table registers MiniGameTemplate with kVariantCount variants; the level list names them Ma, Mb...

#include <vector>

#include "engine/scene/Template.h"

namespace MiniGames::WhacAMole_Minigame {

inline constexpr int kVariantCount = 3;

// The level variants, in order (Levels.cpp).
std::vector<jv::Template> LevelTemplates();
// The mini-game's template (Scene.cpp): the booth, camera, canvas with the tap-to-start prompt and touch
// area, the variants.
jv::Template MiniGameTemplate();

}  // namespace MiniGames::WhacAMole_Minigame
