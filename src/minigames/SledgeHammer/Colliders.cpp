/*
 * Gives objects their physics shapes: trigger boxes that can start disabled, solid boxes, and a
 * body with a solid box of its own.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "minigames/SledgeHammer/SledgeHammer.h"

namespace MiniGames::SledgeHammer_Minigame {

void AddTriggerBox(jv::Object& object, jv::vec3 centre, jv::vec3 size, bool enabled) {
    auto& box = object.Add<jv::BoxCollider>(jv::BoxColliderSettings{.center = centre, .size = size, .isTrigger = true});
    box.SetEnabled(enabled);
}

void AddSolidBox(jv::Object& object, jv::vec3 size) {
    object.Add<jv::BoxCollider>(jv::BoxColliderSettings{.size = size});
}

void AddFallingBody(jv::Object& object, jv::vec3 size) {
    // Starts kinematic, so gravity does not move it until that is cleared. The constraints leave
    // only Y free, which keeps the weight on its rail.
    object.Add<jv::Rigidbody>(jv::RigidbodySettings{
        .isKinematic = true,
        .constraints = jv::kFreezePositionX | jv::kFreezePositionZ | jv::kFreezeRotation,
    });
    AddSolidBox(object, size);
}

}  // namespace MiniGames::SledgeHammer_Minigame
