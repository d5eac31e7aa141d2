/*
 * Splits one contact between the riders' volume and an obstacle into its two effects, the cost to
 * the ride and the obstacle's own reaction.
 */
#include "minigames/RollerCoaster/Obstacle.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "minigames/RollerCoaster/Controller.h"

namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts {

void Obstacle::Trigger() {
    if (_animator) {
        _animator->SetTrigger(Down);
    }
}

void Obstacle::PlayHit() {
    if (_animator) {
        _animator->SetTrigger(Hit1);
    }
}

void ObstacleTrigger::OnHit() {
    if (_obstacle) {
        _obstacle->PlayHit();
    }
}

void PlayerTrigger::OnTriggerEnter(jv::Collider& other) {
    ObstacleTrigger* obstacle = other.GetObject().Get<ObstacleTrigger>();
    if (!obstacle || obstacle->hitted) {
        return;
    }
    obstacle->hitted = true;
    // With no running Controller the hit costs nothing, yet the obstacle stays marked and still
    // reacts.
    if (Controller* controller = Controller::Instance.Get()) {
        controller->OnHitObstacle();
    }
    obstacle->OnHit();
}

}  // namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts
