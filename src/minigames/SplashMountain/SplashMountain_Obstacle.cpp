#include "minigames/SplashMountain/SplashMountain_Obstacle.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "minigames/VibrationManager.h"

namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;

void SplashMountain_Obstacle::InitObstacle() {
    _obstacleAnimator = GetObject().Get<jv::Animator>();
}

void SplashMountain_Obstacle::Show() {
    isOpened = true;
    SetTrigger("Show");
}

void SplashMountain_Obstacle::BreakObstacle() {
    if (crashed || !isOpened) {
        return;
    }
    crashed = true;
    VibrationManager::Vibrate(VibrationTypes::MediumImpact);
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
