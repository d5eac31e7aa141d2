#pragma once
// PopcornMaster's content: the mini-game's object template. Every level plays the one scene, so the game
// table registers MiniGameTemplate with kVariantCount (one) variant, named AFa.

#include "engine/scene/Template.h"

namespace MiniGames::PopcornMaster_Minigame {

inline constexpr int kVariantCount = 1;
inline constexpr int kPopcornLayer = 8;  // the pieces' physics layer, which lines and the fall detector look for

// The mini-game's template (Scene.cpp): stall, popcorn machine, customers with their boxes, the limit
// lines, the serving timer, the touch area, hand and hint.
jv::Template MiniGameTemplate();

}  // namespace MiniGames::PopcornMaster_Minigame
