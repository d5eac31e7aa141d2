/*
 * Takes an obstacle one way from hidden to shown to broken, tracked by isOpened and crashed, which
 * nothing here resets. InitObstacle has to come first: without the animator, Show would set its
 * flag but play nothing.
 */
#include "minigames/SplashMountain/SplashMountain_Obstacle.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "minigames/SplashMountain/SplashMountainHaptics.h"

namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts {

using MiniGameSystem::VibrationTypes;

void SplashMountain_Obstacle::InitObstacle() {
    _obstacleAnimator = GetObject().Get<jv::Animator>();
}

bool SplashMountain_Obstacle::Solid() const {
    return _settings.boxCollider && _settings.boxCollider->Enabled();
}

void SplashMountain_Obstacle::Show() {
    isOpened = true;
    SetTrigger("Show");
}

void SplashMountain_Obstacle::BreakObstacle() {
    // Ignores a second contact and one that comes before Show, so the vibration and the break play
    // at most once.
    if (crashed || !isOpened) {
        return;
    }
    crashed = true;
    Vibrate(VibrationTypes::MediumImpact);
    if (_settings.boxCollider) {
        _settings.boxCollider->SetEnabled(false);
    }
    SetTrigger(_settings.pos == ObstaclePos::Left ? "BreakLeft" : "BreakRight");
}

void SplashMountain_Obstacle::SetTrigger(const char* name) {
    if (_obstacleAnimator) {
        _obstacleAnimator->SetTrigger(name);
    }
}

}  // namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts
