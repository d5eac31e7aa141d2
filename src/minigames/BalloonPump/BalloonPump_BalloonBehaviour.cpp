/*
 * Passes the fill to the animator and learns of the explosion from the animation itself, so the
 * flag and the haptic come at the moment the clip shows the burst.
 */
#include "minigames/BalloonPump/BalloonPump_BalloonBehaviour.h"

#include "core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;

void BalloonPump_BalloonBehaviour::OnCreate() {
    if (_settings.animator) {
        // The level's clip raises this at 0.99, so a fill of 0.9 isn't enough; the bar's final run
        // to 1 passes it.
        _settings.animator->On(*this, kExplodedEvent, [this](const jv::AnimationEvent&) { SetExploded(); });
    }
}

void BalloonPump_BalloonBehaviour::Activate() {
    GetObject().SetActive(true);
}

void BalloonPump_BalloonBehaviour::ChangeInflateValue(float percentage) {
    if (_settings.animator) {
        _settings.animator->SetFloat(kInflateParameter, percentage);
    }
}

void BalloonPump_BalloonBehaviour::SetExploded() {
    _isExploded = true;
    VibrationManager::Vibrate(VibrationTypes::Failure);
}

}  // namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts
