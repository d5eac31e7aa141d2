#pragma once
// EnergyDrink's content: the mini-game's object template. The whole stand lives in the template and the
// level index is not used, so the game table registers one variant (its level list names it Da).

#include "engine/scene/Template.h"

namespace MiniGames::EnergyDrink_Minigame {

inline constexpr int kVariantCount = 1;

// The mini-game's template (Scene.cpp): stall, stand, camera, canvas with bubbles, hand and hint.
jv::Template MiniGameTemplate();

}  // namespace MiniGames::EnergyDrink_Minigame
