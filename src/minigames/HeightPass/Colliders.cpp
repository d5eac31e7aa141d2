/*
 * Adds a box collider as a trigger, so it can be detected without physically blocking other
 * bodies.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "minigames/HeightPass/HeightPass.h"

namespace MiniGames::HeightPass_Minigame {

void AddTriggerBox(jv::Object& object, jv::vec3 size) {
    object.Add<jv::BoxCollider>(jv::BoxColliderSettings{.size = size, .isTrigger = true});
}

}  // namespace MiniGames::HeightPass_Minigame
