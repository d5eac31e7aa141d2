/*
 * Moves the boat by writing its body's velocity, from a tween while it starts or glides to a stop
 * and from the physics step while it runs. _carRunning separates the two: the start tween sets it
 * on completion, and Dead and SlowlyStopCar clear it.
 */
#include "minigames/SplashMountain/SplashMountain_PlayerBehaviour.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts {

void SplashMountain_PlayerBehaviour::InitBehaviour(SplashMountain_Gameplay& gameplay) {
    _gameplay = &gameplay;
    speedMultiplier = 1.0f;
}

void SplashMountain_PlayerBehaviour::StartCar() {
    SetForwardVelocity(0.0f);
    // The target is read once; a multiplier changed during the start takes effect when the physics
    // step takes over.
    const float target = _settings.forwardSpeed * speedMultiplier;
    jv::Tweens::Value(*this, 0.0f, target, kStartSeconds, [this](float speed) {
        SetForwardVelocity(speed);
    }).OnComplete([this] { _carRunning = true; });
}

void SplashMountain_PlayerBehaviour::OnPhysicsStep() {
    if (!_carRunning || !_settings.body) {
        return;
    }
    _settings.body->SetAngularVelocity(jv::vec3(0.0f));
    SetForwardVelocity(_settings.forwardSpeed * speedMultiplier);
}

void SplashMountain_PlayerBehaviour::Dead() {
    _carRunning = false;
    // A start tween still under way has to go, or its completion would set _carRunning again after
    // the wreck.
    jv::Tweens::CancelAll(*this);
    if (_settings.body) {
        _settings.body->SetVelocity(jv::vec3(0.0f));
        _settings.body->SetAngularVelocity(jv::vec3(0.0f));
    }
}

void SplashMountain_PlayerBehaviour::SlowlyStopCar() {
    _carRunning = false;
    jv::Tweens::CancelAll(*this);
    // The glide begins at forwardSpeed without the multiplier, by default 6 down to 0.
    jv::Tweens::Value(*this, _settings.forwardSpeed, 0.0f, kStopSeconds, [this](float speed) {
        SetForwardVelocity(speed);
    }).OnComplete([this] { SetForwardVelocity(0.0f); });
}

void SplashMountain_PlayerBehaviour::SetForwardVelocity(float metresPerSecond) {
    if (_settings.body) {
        _settings.body->SetVelocity(jv::kForward * metresPerSecond);
    }
}

}  // namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts
