#pragma once
// QueueCut's content: the mini-game's object template and its level variants. The application registers
// the template in its template list (RegisterQueueCut); the level list names the variants.

#include <vector>

#include "core/LevelData.h"
#include "engine/scene/Template.h"

namespace jv {
class Object;
}

namespace MiniGames::QueueCut_Minigame {

inline constexpr const char* kTemplateKey = "minigames/QueueCut";

// The level variants, in order (Levels.cpp).
std::vector<jv::Template> LevelTemplates();
// The mini-game's template (Scene.cpp): light, ground and park, and the variants.
jv::Template MiniGameTemplate();
// Registers the template under kTemplateKey and names it in the list's QueueCut slot.
void RegisterQueueCut(MiniGameSystem::MiniGamesPrefabList& list);

// Bodies (Bodies.cpp): the player's solid capsule and rigid body, and the guard's catching area.
void AddPlayerBody(jv::Object& player);
void AddCatchArea(jv::Object& guard);

}  // namespace MiniGames::QueueCut_Minigame
