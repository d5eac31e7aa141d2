#pragma once
// FunSlide's content: the mini-game's object template and its level variants. The application's game
// table registers MiniGameTemplate with kVariantCount variants; the level list names them AAa, AAb...

#include <vector>

#include "engine/scene/Template.h"

namespace MiniGames::FunSlide_Minigame {

inline constexpr int kVariantCount = 3;

// The level variants, in order (Levels.cpp): each a whole race with its camera, canvas and slide.
std::vector<jv::Template> LevelTemplates();
// The mini-game's template (Scene.cpp): the manager and the variants.
jv::Template MiniGameTemplate();

}  // namespace MiniGames::FunSlide_Minigame
