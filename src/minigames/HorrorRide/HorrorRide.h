#pragma once
// HorrorRide's content: the mini-game's object template and its level variants. The application's game
// table registers MiniGameTemplate with kVariantCount variants; the level list names them AGa, AGb...

#include <vector>

#include "art/Light.h"
#include "engine/scene/Template.h"

namespace MiniGames::HorrorRide_Minigame {

inline constexpr int kVariantCount = 3;

// The level variants, in order (Levels.cpp).
std::vector<jv::Template> LevelTemplates();
// The mini-game's template (Scene.cpp): canvas with the touch area, fear bar, arrow places and the
// interface's praise and flash; the variants.
jv::Template MiniGameTemplate();

// The tunnel's light and ride camera (Scene.cpp): night light, a dark slate fog that swallows the tunnel
// a few rib arches ahead.
inline constexpr art::Colour kTunnelFog = art::Hex(0x22283E);
art::LightPreset TunnelLight();
art::CameraPreset TunnelCamera();

}  // namespace MiniGames::HorrorRide_Minigame
