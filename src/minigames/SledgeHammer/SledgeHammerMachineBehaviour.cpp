/*
 * Drives the weight by tween on the way up and by physics on the way down. The tween's completion
 * calls OnRiseEnded, which decides on the bell and then hands the weight to its Rigidbody. The
 * animators and the particle are optional, while the weight must be set.
 */
#include "minigames/SledgeHammer/SledgeHammerMachineBehaviour.h"

#include <algorithm>

#include "core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;

namespace {
void Trigger(jv::Animator* animator, const char* name) {
    if (animator) {
        animator->SetTrigger(name);
    }
}
}  // namespace

void SledgeHammerMachineBehaviour::PlayAnim(MachineTrigger) {
    Trigger(_settings.animator, "Hit");
}

void SledgeHammerMachineBehaviour::Score(float p) {
    jv::Object& weight = *_settings.weight;
    // With minY 0 and maxY 3, p = 0.7 sends the weight to 2.1. Only the height is clamped; the
    // bell test gets p as passed.
    const float to = _settings.minY + std::clamp(p, 0.0f, 1.0f) * (_settings.maxY - _settings.minY);
    jv::Tweens::MoveLocalAxis(weight, jv::Axis::Y, to, kRiseSeconds).SetEase(jv::Ease::OutCubic).OnComplete([this, p] {
        OnRiseEnded(p);
    });
}

void SledgeHammerMachineBehaviour::OnRiseEnded(float p) {
    if (p >= kBellFrom) {
        GainExtraScore.Raise(kBellScore);
        FullPointReached();
    }
    // The body stays kinematic during the rise so that gravity does not work against the tween.
    if (auto* body = _settings.weight->Get<jv::Rigidbody>()) {
        body->SetKinematic(false);
    }
}

void SledgeHammerMachineBehaviour::FullPointReached() {
    _bellRung = true;
    VibrationManager::Vibrate(VibrationTypes::HeavyImpact);
    Trigger(_settings.bellyAnimator, "End");
    if (_settings.bellHitParticle) {
        _settings.bellHitParticle->SetActive(true);
    }
    Trigger(_settings.fullHitAnimator, "Reveal");
}

void SledgeHammerMachineBehaviour::Vibrate() {
    VibrationManager::Vibrate(VibrationTypes::RigidImpact);
}

// Inverse of the height in Score: y = 2.1 between 0 and 3 gives 0.7. The result is not clamped,
// and minY and maxY must differ.
float SledgeHammerMachineBehaviour::WeightTravel() const {
    return (_settings.weight->LocalPosition().y - _settings.minY) / (_settings.maxY - _settings.minY);
}

}  // namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts
