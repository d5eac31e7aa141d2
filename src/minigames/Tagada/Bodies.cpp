// Colliders and bodies, apart from the other content files: the physics and tween headers both name an Axis.

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "minigames/Tagada/Tagada.h"

namespace MiniGames::Tagada_Minigame {

jv::Rigidbody& AddRiderBody(jv::Object& rider, jv::vec3 centre, jv::vec3 size, float mass) {
    rider.Add<jv::BoxCollider>(jv::BoxColliderSettings{.center = centre, .size = size});
    return rider.Add<jv::Rigidbody>(jv::RigidbodySettings{
        .mass = mass, .drag = 0.2f, .angularDrag = 0.5f, .isKinematic = true, .useGravity = false, .bounciness = 0.2f});
}

void AddFloor(jv::Object& object, jv::vec3 centre, jv::vec3 size) {
    object.Add<jv::BoxCollider>(jv::BoxColliderSettings{.center = centre, .size = size});
}

}  // namespace MiniGames::Tagada_Minigame
