// Colliders for the fixture, apart from the tween header (both declare an axis enumeration).
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace queuecut_test {

void AddCatchArea(jv::Object& guard);
void AddPlayerBody(jv::Object& player);

void AddCatchArea(jv::Object& guard) {
    guard.Add<jv::BoxCollider>(jv::BoxColliderSettings{.size = {1.0f, 2.0f, 1.0f}, .isTrigger = true});
}

void AddPlayerBody(jv::Object& player) {
    player.Add<jv::CapsuleCollider>(
        jv::CapsuleColliderSettings{.center = {0.0f, 0.8f, 0.0f}, .radius = 0.3f, .height = 1.5f});
}

}  // namespace queuecut_test
