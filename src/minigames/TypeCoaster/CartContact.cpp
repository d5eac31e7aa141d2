// Kept apart from the cart's rules: the physics header and the tween header both declare jv::Axis, so
// they cannot meet in one file.

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "minigames/TypeCoaster/TypeCoasterCartBehaviour.h"
#include "minigames/TypeCoaster/TypeCoasterLetterBehaviour.h"

namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts {

TypeCoasterLetterBehaviour* TileOf(jv::Collider& collider) {
    return collider.GetObject().Get<TypeCoasterLetterBehaviour>();
}

}  // namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts
