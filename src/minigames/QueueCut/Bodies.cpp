// The physical parts of QueueCut's guests. Kept apart from the files that include the tween header: both
// it and the collider header declare an axis enumeration of the same name.

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "minigames/QueueCut/QueueCut.h"

namespace MiniGames::QueueCut_Minigame {
namespace {
constexpr float kPlayerRadius = 0.3f;  // metres
constexpr float kPlayerHeight = 1.5f;
const jv::vec3 kCatchArea{0.9f, 2.0f, 1.1f};  // metres: the guard's reach across and along the lane
}  // namespace

void AddPlayerBody(jv::Object& player) {
    player.Add<jv::Rigidbody>(jv::RigidbodySettings{
        .useGravity = false,
        .constraints = jv::kFreezeRotation | jv::kFreezePositionY,
    });
    player.Add<jv::CapsuleCollider>(jv::CapsuleColliderSettings{
        .center = {0.0f, kPlayerHeight / 2.0f, 0.0f}, .radius = kPlayerRadius, .height = kPlayerHeight});
}

void AddCatchArea(jv::Object& guard) {
    guard.Add<jv::BoxCollider>(
        jv::BoxColliderSettings{.center = {0.0f, kCatchArea.y / 2.0f, 0.0f}, .size = kCatchArea, .isTrigger = true});
}

}  // namespace MiniGames::QueueCut_Minigame
