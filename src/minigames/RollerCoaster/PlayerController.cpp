/*
 * Moves the car frame by frame: OnFrame raises OnUpdate, and while control is enabled
 * Control_Update hangs on that event, easing the lean and the follower's speed and then reporting
 * progress. Enabling and disabling are a pair guarded by one flag, so a repeated call to either
 * changes nothing. The joystick and TargetSpeed must be set before control is enabled, and
 * InitFollower fixes the zero point from which progress is counted.
 */
#include "minigames/RollerCoaster/PlayerController.h"

#include <algorithm>

#include "components/ModularDynamicJoystick.h"
#include "components/ProgressBarManager.h"
#include "core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SplineFollower.h"
#include "engine/scene/Object.h"
#include "engine/time/Host.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"

namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;
using UseReadyComponents::ProgressBar::ProgressBarManager;

void PlayerController::SetTrigger(const char* name) {
    if (_settings.movementAnimator) {
        _settings.movementAnimator->SetTrigger(name);
    }
}

// A paused mini-game's frame callbacks still run; the car must stand still with its follower.
void PlayerController::OnFrame() {
    if (!jv::Host(*this).Paused()) {
        OnUpdate.Raise();
    }
}

void PlayerController::IdleAnim() {
    SetTrigger("Sitting");
}

void PlayerController::FinishAnim() {
    SetTrigger("Victory");
}

void PlayerController::FailAnim() {
    SetTrigger("Fail");
}

void PlayerController::Hurt() {
    SetTrigger("Hurt");
}

void PlayerController::InitFollower() {
    _followerStartPosition = Follower().Fraction();
}

void PlayerController::Control_Enabled() {
    if (_controlEnabled) {
        return;
    }
    _controlEnabled = true;
    // Taken anew at each enabling: whatever TargetSpeed holds at this moment becomes the base that
    // MultiplySpeed scales.
    _defaultSpeed = TargetSpeed;
    SetTrigger("MovementOn");
    OnUpdate.Subscribe(this, &PlayerController::Control_Update);
    Joystick->TouchStarted.Subscribe(this, &PlayerController::OnSelect);
    Joystick->TouchEnded.Subscribe(this, &PlayerController::OnRelease);
}

void PlayerController::Control_Disabled() {
    if (!_controlEnabled) {
        return;
    }
    _controlEnabled = false;
    SetTrigger("MovementOff");
    OnUpdate.Unsubscribe(this, &PlayerController::Control_Update);
    Joystick->TouchStarted.Unsubscribe(this, &PlayerController::OnSelect);
    Joystick->TouchEnded.Unsubscribe(this, &PlayerController::OnRelease);
}

// Lasts only while control is disabled; otherwise the next Control_Update eases the speed up
// towards TargetSpeed again.
void PlayerController::StopImmediately() {
    Follower().SetSpeed(0.0f);
}

void PlayerController::Control_Update() {
    const float dt = jv::Time::Delta();
    const float goal = Joystick->Horizontal() * 0.5f + 0.5f;
    // The step is capped at 1, so a long frame lands on the goal instead of overshooting. With
    // rotateSmooth at 6, a frame of 0.02 s closes 12% of the gap.
    _targetSideMovement += (goal - _targetSideMovement) * std::clamp(dt * _settings.rotateSmooth, 0.0f, 1.0f);
    _targetSideMovement = std::clamp(_targetSideMovement, 0.0f, 1.0f);
    _settings.movementAnimator->SetFloat("Movement", _targetSideMovement);

    jv::SplineFollower& follower = Follower();
    const float speed = follower.Speed();
    follower.SetSpeed(speed + (TargetSpeed - speed) * std::clamp(dt * _settings.acceleration, 0.0f, 1.0f));
    UpdateProgressBar();
}

void PlayerController::UpdateProgressBar() {
    const float position = Follower().Fraction();
    // Wraps through the track's start: from 0.9 to 0.1 the progress is 0.1 - 0.9 + 1 = 0.2.
    const float progress = position > _followerStartPosition ? position - _followerStartPosition
                                                             : position - _followerStartPosition + 1.0f;
    if (ProgressBarManager* bar = ProgressBarManager::Instance.Get()) {
        bar->MakeProgress(progress, false);
    }
}

void PlayerController::MultiplySpeed(float value, float duration) {
    // Two tweens would both write TargetSpeed. The new one sets off from the present value but
    // aims at a multiple of the default, so repeated calls do not compound.
    jv::Tweens::CancelAll(GetObject());
    jv::Tweens::Value(GetObject(), TargetSpeed, _defaultSpeed * value, duration,
                      [this](float speed) { TargetSpeed = speed; });
}

void PlayerController::OnSelect() {
    VibrationManager::Vibrate(VibrationTypes::MediumImpact);
}

void PlayerController::OnRelease() {
    VibrationManager::Vibrate(VibrationTypes::Selection);
}

}  // namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts
