/*
 * Connects the player's slider to swipe input and adds splashes, the camera boost and a haptic
 * ramp to the base behaviour. Init starts listening and Dispose stops it. The ramp is two chained
 * tweens, and _isContinousHaptic records that one is running.
 */
#include "minigames/FunSlide/FunSlidePlayerController.h"

#include "art/Effects.h"
#include "core/VibrationManager.h"
#include "engine/scene/Object.h"
#include "minigames/FunSlide/FunSlideCameraController.h"
#include "minigames/FunSlide/FunSlideInputManager.h"

namespace MiniGames::FunSlide_Minigame::FunSlideScripts {

using MiniGameSystem::VibrationManager;

void FunSlidePlayerController::Init() {
    FunSlidePlayerBase::Init();
    ActiveInputs();
}

void FunSlidePlayerController::Dispose() {
    FunSlidePlayerBase::Dispose();
    DeActiveInputs();
    // The base Dispose has already cancelled the ramp's tween, so its completion can't be relied
    // on to end the haptic.
    StopRamp();
}

void FunSlidePlayerController::ActiveInputs() {
    // The flag keeps repeated calls from subscribing twice.
    if (_player.inputManager && !_listening) {
        _player.inputManager->OnSwipeDirection.Subscribe(this, &FunSlidePlayerController::SwipeDirection);
        _listening = true;
    }
}

void FunSlidePlayerController::DeActiveInputs() {
    if (_player.inputManager && _listening) {
        _player.inputManager->OnSwipeDirection.Unsubscribe(this, &FunSlidePlayerController::SwipeDirection);
        _listening = false;
    }
}

void FunSlidePlayerController::SwipeDirection(Direction direction) {
    if (direction == Direction::Left) {
        SwipeLeft();
    } else {
        SwipeRight();
    }
}

void FunSlidePlayerController::SwipeHitEnemy(Direction direction) {
    art::Effect* splash = direction == Direction::Left ? _player.leftParticle : _player.rightParticle;
    if (splash) {
        splash->Burst(GetObject().Position());
    }
}

void FunSlidePlayerController::OnCollectible() {
    // Rivals hold the same camera, but their OnCollectible does nothing, so only the player's
    // boosts move it.
    if (_camController) {
        _camController->BoostChangeDistance();
        _camController->BoostChangeFov();
    }
}

void FunSlidePlayerController::OnBoost() {
    // Ends a ramp still running from an earlier boost, so two never overlap.
    StopRamp();
    _isContinousHaptic = true;
    VibrationManager::ContinuousHaptic(kRampStart, 1.0f, kRampSeconds, this, true);
    RampTo(kRampStart, kRampMiddle, [this] { RampTo(kRampMiddle, kRampEnd, [this] { StopRamp(); }); });
}

void FunSlidePlayerController::RampTo(float from, float to, std::function<void()> then) {
    // Each half takes half the boost: 0.6 s of the default 1.2 s.
    const float seconds = Settings().boostTime * 0.5f;
    // The id is replaced when the second half starts, so StopRamp cancels whichever half is
    // current.
    _vibrationTween = jv::Tweens::Value(GetObject(), from, to, seconds,
                                        [](float value) {
                                            VibrationManager::UpdateContinuousHaptic(value, 1.0f, kRampSeconds, true);
                                        })
                          .OnComplete(std::move(then))
                          .Id();
}

void FunSlidePlayerController::StopRamp() {
    // Makes repeated calls harmless and leaves haptics alone when no ramp was started here.
    if (!_isContinousHaptic) {
        return;
    }
    jv::Tweens::Cancel(_vibrationTween);
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    _isContinousHaptic = false;
}

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts
