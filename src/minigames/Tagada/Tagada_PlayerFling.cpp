// The rider's fall at a loss, apart from Tagada_Player.cpp: the physics and tween headers both name an Axis.

#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "minigames/Tagada/Tagada_Minigame.h"
#include "minigames/Tagada/Tagada_Player.h"

namespace MiniGames::Tagada_Minigame::TagadaScripts {

namespace {

void Loosen(jv::Rigidbody& body) {
    body.SetKinematic(false);
    body.SetUseGravity(true);
}

}  // namespace

void Tagada_Player::Fling() {
    for (jv::Rigidbody* body : _settings.allBodies) {
        Loosen(*body);
    }
    jv::Rigidbody* main = _settings.mainBody;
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
