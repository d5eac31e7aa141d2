/*
 * Moves the ride along by callbacks: the end of the opening glide subscribes to the joystick, and
 * the first touch hands control to the player. Init has to run first, because it fills in the
 * level and player that the later steps dereference. Hits and the finish meet at `_ended`, which
 * lets a single result routine start.
 */
#include "minigames/RollerCoaster/Controller.h"

#include "components/ModularDynamicJoystick.h"
#include "components/ProgressBarManager.h"
#include "core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "minigames/RollerCoaster/CameraController.h"
#include "minigames/RollerCoaster/Level.h"
#include "minigames/RollerCoaster/PlayerController.h"

namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;
using UseReadyComponents::ProgressBar::ProgressBarManager;

namespace {

// The event is held by reference across the wait, so it has to outlive the routine; both callers
// pass a member of the Controller they start it on.
jv::Routine RaiseAfter(float seconds, jv::Event<>& event) {
    co_await jv::WaitSeconds(seconds);
    event.Raise();
}

}  // namespace

void Controller::Init(int levelIndex) {
    Instance = this;
    BuildLevel(levelIndex);
    CarryLight();
    _player->IdleAnim();
    jv::Tweens::DelayedCall(GetObject(), _settings.startCameraAnimDuration * 0.5f, [this] {
        if (_settings.tutorial) {
            _settings.tutorial->SetActive(true);
        }
    });
    GlideCamera();
    if (ProgressBarManager* bar = ProgressBarManager::Instance.Get()) {
        bar->Initialize(1);
        bar->NextStage(1.0f);
    }
    _player->InitFollower();
}

void Controller::BuildLevel(int levelIndex) {
    const auto count = static_cast<int>(_settings.levels.size());
    // With three templates, index 4 wraps to 1. The list must not be empty, nor the index
    // negative.
    const jv::Template& level = _settings.levels[static_cast<std::size_t>(levelIndex % count)];
    _currentLevel = level.Instantiate(&GetObject()).Get<Level>();
    _player = &_currentLevel->GetPlayerController();
    _player->Joystick = _settings.joystick;
}

void Controller::CarryLight() {
    if (!_settings.lightTransform) {
        return;
    }
    _settings.lightTransform->SetParent(&_player->LightParent());
    _settings.lightTransform->SetLocalPosition(jv::vec3(0.0f));
}

void Controller::GlideCamera() {
    jv::Object& target = _settings.cameraController->CmTarget();
    // Parented before the move starts, so that the local goal of zero means the car's camera
    // mount.
    target.SetParent(&_player->CameraParent(), true);
    const float seconds = _settings.startCameraAnimDuration;
    jv::Tweens::MoveLocal(target, jv::vec3(0.0f), seconds).SetEase(jv::Ease::InOutSine);
    // The goal angles are read once, here, while the car has not yet been given its cruising
    // speed.
    jv::Tweens::Rotate(target, _player->CameraTarget().Euler(), seconds)
        .SetEase(jv::Ease::InOutSine)
        .OnComplete([this] { OnCameraArrived(); });
}

void Controller::OnCameraArrived() {
    _waiting = true;
    _settings.joystick->TouchStarted.Subscribe(this, &Controller::StartGame);
}

void Controller::StartGame() {
    // Left subscribed, a later touch would set the cruising speed and enable control again, even
    // after the ride had ended.
    _settings.joystick->TouchStarted.Unsubscribe(this, &Controller::StartGame);
    _waiting = false;
    if (_settings.tutorial) {
        _settings.tutorial->SetActive(false);
    }
    _player->TargetSpeed = _currentLevel->PlayerSpeed();
    _player->Control_Enabled();
}

void Controller::OnHitObstacle() {
    if (_ended) {
        return;
    }
    _hitCounter += 1;
    if (_settings.warningAnimator) {
        _settings.warningAnimator->SetTrigger("Hurt");
    }
    // The counter starts at -1, so the first hit makes it 0 and hides heart 0; the third makes it
    // 2, which is kLastHit.
    const auto heart = static_cast<std::size_t>(_hitCounter);
    if (heart < _settings.heartAnimators.size()) {
        _settings.heartAnimators[heart]->SetTrigger("Hide");
    }
    _player->Hurt();
    _settings.cameraController->Shake();
    // Comes after Hurt, so that on the last hit FailAnim is the later of the two animation
    // requests.
    if (_hitCounter >= kLastHit) {
        StartFail();
    }
    VibrationManager::Vibrate(VibrationTypes::Failure);
}

void Controller::OnGameEnd() {
    _player->StopImmediately();
    _player->Control_Disabled();
}

void Controller::StartFinish() {
    if (_ended) {
        return;
    }
    // Set before the delay begins, so a hit or finish during the wait cannot queue a second
    // result.
    _ended = true;
    _player->FinishAnim();
    OnGameEnd();
    jv::StartRoutine(*this, RaiseAfter(kResultDelaySeconds, OnFinish));
}

void Controller::StartFail() {
    if (_ended) {
        return;
    }
    _ended = true;
    _player->FailAnim();
    OnGameEnd();
    jv::StartRoutine(*this, RaiseAfter(kResultDelaySeconds, OnFail));
}

}  // namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts
