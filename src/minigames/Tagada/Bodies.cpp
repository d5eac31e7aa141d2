// The floor collider, apart from the other content files: the physics and tween headers both name an Axis.

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "minigames/Tagada/Tagada.h"

namespace MiniGames::Tagada_Minigame {

void AddFloor(jv::Object& object, jv::vec3 centre, jv::vec3 size) {
    object.Add<jv::BoxCollider>(jv::BoxColliderSettings{.center = centre, .size = size});
}

}  // namespace MiniGames::Tagada_Minigame
