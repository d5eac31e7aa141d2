#pragma once
// TypeCoaster's content: the mini-game's object template and its level variants. The application
// registers the template in its table; the level list names the variants.

#include <vector>

#include "engine/scene/Template.h"

namespace MiniGames::TypeCoaster_Minigame {

inline constexpr int kVariantCount = 3;

// The level variants, in order (Levels.cpp).
std::vector<jv::Template> LevelTemplates();
// The mini-game's template (Scene.cpp): park, chase camera, canvas with the keyboard and hint, the variants.
jv::Template MiniGameTemplate();

}  // namespace MiniGames::TypeCoaster_Minigame
