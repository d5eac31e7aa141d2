#pragma once
// BalloonPump's content: the mini-game's object template and its level variants. The application
// registers the template in its template list (RegisterBalloonPump); the level list names the variants.

#include <vector>

#include "core/LevelData.h"
#include "engine/scene/Template.h"

namespace MiniGames::BalloonPump_Minigame {

inline constexpr const char* kTemplateKey = "minigames/BalloonPump";

// The level variants, in order (Levels.cpp).
std::vector<jv::Template> LevelTemplates();
// The mini-game's template (Scene.cpp): stall, camera, canvas with bar and touch area, the variants.
jv::Template MiniGameTemplate();
// Registers the template under kTemplateKey and names it in the list's BalloonPump slot.
void RegisterBalloonPump(MiniGameSystem::MiniGamesPrefabList& list);

}  // namespace MiniGames::BalloonPump_Minigame
