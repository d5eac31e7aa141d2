// The rider's fall at a loss, apart from Tagada_Player.cpp: the physics and tween headers both name an Axis.

#include "art/GuestRagdoll.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "minigames/Tagada/TagadaRiderPose.h"
#include "minigames/Tagada/Tagada_Minigame.h"
#include "minigames/Tagada/Tagada_Player.h"

namespace MiniGames::Tagada_Minigame::TagadaScripts {

namespace {

void Loosen(jv::Rigidbody& body) {
    body.SetKinematic(false);
    body.SetUseGravity(true);
}

}  // namespace

// The rider goes limp from its sitting pose with every part back in place, and its rag doll's bodies
// become the rider's.
void Tagada_Player::GoLimp() {
    if (auto* pose = GetObject().Get<TagadaRiderPose>()) {
        pose->GoLimp();
    }
    const auto* ragdoll = GetObject().Get<art::GuestRagdoll>();
    if (!ragdoll || !ragdoll->Limp()) {
        return;
    }
    _allBodies = ragdoll->Bodies();
    _mainBody = ragdoll->Body(art::GuestJoint::Spine);
}

void Tagada_Player::Fling() {
    GoLimp();
    for (jv::Rigidbody* body : _allBodies) {
        Loosen(*body);
    }
    jv::Rigidbody* main = _mainBody;
    if (!main) {
        return;
    }
    Loosen(*main);
    Tagada_Minigame* game = Tagada_Minigame::Instance.Get();
    jv::Camera* camera = game ? game->MiniGameCamera() : nullptr;
    if (!camera) {
        return;
    }
    const jv::vec3 from = main->GetObject().Position();
    const jv::vec3 towardsCamera = glm::normalize(camera->GetObject().Position() - from);
    const float sideways = jv::Random::Range(-kFlingSideways, kFlingSideways);
    main->AddForce((towardsCamera + sideways * jv::kRight) * kFlingForce);
}

}  // namespace MiniGames::Tagada_Minigame::TagadaScripts
