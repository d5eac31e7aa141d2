/*
 * Carries a piece from kernel to resting popcorn by switching its body between kinematic and
 * dynamic. Pop releases the body, then the physics step times how long it stays slow and freezes
 * it for good.
 */
#include "minigames/PopcornMaster/PopcornBehaviour.h"

#include "core/VibrationManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"

namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts {

using MiniGameSystem::VibrationManager;

void PopcornBehaviour::Pop() {
    VibrationManager::TransientVibration(kPopIntensity, kPopSharpness);
    _popped = true;
    if (_settings.kernel) {
        _settings.kernel->SetActive(false);
    }
    if (_settings.popcorn) {
        _settings.popcorn->SetActive(true);
    }
    // A piece already marked as fallen still changes its look and grows, but is not handed to
    // physics.
    if (_settings.rigidbody && !_fall) {
        _settings.rigidbody->SetKinematic(false);
        if (_settings.collider) {
            _settings.collider->SetEnabled(true);  // joins the body, now dynamic
        }
        _settings.rigidbody->SetVelocity(_settings.popVelocity);
    }
    jv::Tweens::Scale(GetObject(), _settings.poppedScale, _settings.growSeconds).SetEase(jv::Ease::OutBack);
}

void PopcornBehaviour::OnPhysicsStep() {
    jv::Rigidbody* body = _settings.rigidbody;
    if (!_popped || _settled || _fall || !body || body->IsKinematic()) {
        return;
    }
    // One step at kSettleSpeed or faster sets the count back to zero, so a brief slow moment at
    // the top of a jump does not freeze the piece. With steps of 0.02 s it takes 13 slow ones in a
    // row.
    _stillSeconds = LyingStill() ? _stillSeconds + jv::Time::Delta() : 0.0f;
    if (_stillSeconds >= kSettleSeconds) {
        _settled = true;
        body->SetKinematic(true);
    }
}

bool PopcornBehaviour::LyingStill() const {
    const jv::Rigidbody& body = *_settings.rigidbody;
    return glm::length(body.Velocity()) < kSettleSpeed;
}

}  // namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts
