/*
 * Drives the cart from touch input, track points and battery charge. Input and TargetSpeed only
 * start a glide of _speed; OnFrame adds that speed to _time, the fraction of track covered, and
 * PlaceOnTrack moves the spline follower to match. Init must come first, since it sets the
 * pointers the other methods use and the flag that lets OnFrame run. Both endings call Dispose
 * before raising OnComplete, so listeners see a finished cart.
 */
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyCartController.h"

#include <algorithm>

#include "art/Stream.h"
#include "components/GenericInputHandler.h"
#include "components/ProgressBarManager.h"
#include "core/VibrationManager.h"
#include "engine/animation/SplineFollower.h"
#include "engine/scene/Object.h"
#include "engine/time/Host.h"
#include "engine/time/Tween.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterBatteryUIController.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyCameraFollower.h"

namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;
using UseReadyComponents::ProgressBar::ProgressBarManager;

void RollerCoasterEnergyCartController::Init(GenericInputHandler& inputHandler,
                                             RollerCoasterBatteryUIController& uiController,
                                             RollerCoasterEnergyCameraFollower& cameraFollower) {
    _cameraFollower = &cameraFollower;
    _uiController = &uiController;
    _inputHandler = &inputHandler;
    // The default 12 becomes 0.0012 of the track a frame, about 833 frames end to end at full
    // speed.
    _maxSpeed = _settings.maxSpeed / kEditorSpeedScale;
    SetParticles(0.0f);
    _time = 0.0f;
    _batteryLeft = kFullBattery;
    _inputHandler->OnSelect.Subscribe(this, &RollerCoasterEnergyCartController::OnSelect);
    _inputHandler->OnRelease.Subscribe(this, &RollerCoasterEnergyCartController::OnRelease);
    _isEnabled = true;
    if (ProgressBarManager* bar = ProgressBarManager::Instance.Get()) {
        bar->Initialize(1);
        bar->NextStage(1.0f);
    }
}

void RollerCoasterEnergyCartController::SetSpeed(float value) {
    // One speed glide at a time: an older one would keep writing _speed against the new one. The
    // new glide starts from the current speed, so interrupting causes no jump.
    jv::Tweens::CancelAll(GetObject());
    jv::Tweens::Value(GetObject(), _speed, value, _settings.maxSpeedReachTime,
                      [this](float step) { OnSpeedStep(step); });
}

void RollerCoasterEnergyCartController::OnSpeedStep(float value) {
    _speed = value;
    if (_isContinousHapticOn) {
        // Sharpness follows speed while intensity stays fixed: at half of full speed it is 0.35.
        VibrationManager::UpdateContinuousHaptic(kHapticIntensity, kHapticSharpness * value / _maxSpeed, kHapticSeconds,
                                                 false);
    }
}

void RollerCoasterEnergyCartController::OnSelect(const jv::PointerEvent&) {
    if (!_isEnabled || _batteryLeft <= kEmptyBattery) {
        return;
    }
    VibrationManager::Vibrate(VibrationTypes::Success);
    _touching = true;
    SetSpeed(_maxSpeed);
    SetParticles(_maxSpeed);
    // The haptic keeps running after a release, so a second press must not start another. It
    // starts at zero and gets its strength from the speed glide's steps.
    if (!_isContinousHapticOn) {
        _isContinousHapticOn = true;
        VibrationManager::ContinuousHaptic(0.0f, 0.0f, kHapticSeconds, this, true);
    }
}

void RollerCoasterEnergyCartController::OnRelease(const jv::PointerEvent&) {
    if (!_isEnabled) {
        return;
    }
    _touching = false;
    // This is 0 until a track point calls TargetSpeed, so an early release brings the cart to a
    // stop.
    SetSpeed(_targetSpeedAfterRelease);
    SetParticles(0.0f);
}

void RollerCoasterEnergyCartController::TargetSpeed(float value) {
    _targetSpeedAfterRelease = value / kEditorSpeedScale;
    // While a finger drives the cart, the new value is only stored for the release. With an empty
    // battery it applies at once, even if the finger is still down.
    if (!_touching || _batteryLeft <= kEmptyBattery) {
        SetSpeed(_targetSpeedAfterRelease);
    }
}

void RollerCoasterEnergyCartController::SetCamera(bool normalAngle) {
    if (!_cameraFollower) {
        return;
    }
    if (normalAngle) {
        _cameraFollower->CameraChangeAngle(_settings.cameraNormalAngle, _settings.cameraNormalEuler);
        return;
    }
    _cameraFollower->CameraChangeAngle(_settings.cameraLongAngle, _settings.cameraLongEuler);
}

void RollerCoasterEnergyCartController::SetParticles(float speed) {
    if (_settings.mainSpeedParticles.empty() || _settings.fireSparkleParticles.empty()) {
        return;
    }
    // Guards the division when the maximum speed is zero.
    const float ratio = _maxSpeed > 0.0f ? speed / _maxSpeed : 0.0f;
    const float level = ratio < 0.0f ? 0.0f : std::clamp(ratio, 0.0f, 1.0f);
    jv::Object& host = _settings.mainSpeedParticles.front()->GetObject();
    // Glides for both lists are hosted on the first main stream's object, so this one call stops
    // them all before new ones start.
    jv::Tweens::CancelAll(host);
    const auto tweenRates = [&](const std::vector<art::Stream*>& streams, float to) {
        // Every stream in a list starts from the first one's rate, so the list glides in step.
        const float from = streams.front()->RateOverTime();
        for (art::Stream* stream : streams) {
            jv::Tweens::Value(host, from, to, _settings.maxSpeedReachTime,
                              [stream](float rate) { stream->SetRateOverTime(rate); });
        }
    };
    tweenRates(_settings.mainSpeedParticles, level * kMainParticleRate);
    tweenRates(_settings.fireSparkleParticles, level * kSparkleParticleRate);
}

void RollerCoasterEnergyCartController::OnFrame() {
    if (!_isEnabled || _isFinished || jv::Host(*this).Paused()) {
        return;
    }
    _time += _speed;
    // At or behind the start the cart is held still. A running glide writes _speed again on its
    // next step, so the cart can still pull away.
    if (_time <= 0.0f) {
        _speed = 0.0f;
    } else if (_time >= 1.0f) {
        // The rest of the frame still runs after a win, so PlaceOnTrack can bring the cart to the
        // very end.
        Dispose();
        OnComplete.Raise(true);
    }
    PlaceOnTrack();
    // A cart that has just reached the end keeps the 0 its ending showed, rather than its last speed.
    if (!_isFinished) {
        // Full speed by default reads 0.0012 x 10000 x 10 = 120.
        _uiController->UpdateSpeed(_speed * kEditorSpeedScale * kReadoutScale);
    }
    if (_touching) {
        // A full battery lasts 286 frames of holding at the default drain. The floor lies below
        // kEmptyBattery, so a drained battery still counts as empty.
        _batteryLeft = std::max(_batteryLeft - _settings.batteryDecreasePerFrame, kDrainFloor);
        _uiController->UpdateBattery(_batteryLeft / kFullBattery);
    }
    if (_batteryLeft <= kEmptyBattery) {
        SetParticles(0.0f);
        // The exact comparison means a cart still rolling on an empty battery is not lost yet. The
        // second test keeps a win in this same frame from also being reported as a loss.
        if (_speed == 0.0f && !_isFinished) {
            Dispose();
            OnComplete.Raise(false);
        }
    }
    if (ProgressBarManager* bar = ProgressBarManager::Instance.Get()) {
        bar->MakeProgress(_settings.splineFollower->Fraction(), false);
    }
}

// The follower raises the track's points that a move passes; moving it by one second at the speed that
// covers the distance is that move.
void RollerCoasterEnergyCartController::PlaceOnTrack() {
    jv::SplineFollower& follower = *_settings.splineFollower;
    const float length = _settings.track ? _settings.track->WorldLength() : 0.0f;
    // Measured from where the follower really is. A negative step is ignored below, so the cart
    // never moves backwards.
    const float step = std::clamp(_time, 0.0f, 1.0f) - follower.Fraction();
    if (length <= 0.0f || step <= 0.0f) {
        return;
    }
    // On a 200 m track, a step of 0.0012 gives speed 0.24, and one second of it covers 0.24 m. The
    // speed is then cleared so that it does not outlast this move.
    follower.SetSpeed(step * length);
    follower.Advance(1.0f);
    follower.SetSpeed(0.0f);
}

void RollerCoasterEnergyCartController::Dispose() {
    if (_isFinished) {
        return;
    }
    _isEnabled = false;
    _isFinished = true;
    _inputHandler->OnSelect.Unsubscribe(this, &RollerCoasterEnergyCartController::OnSelect);
    _inputHandler->OnRelease.Unsubscribe(this, &RollerCoasterEnergyCartController::OnRelease);
    jv::Tweens::CancelAll(GetObject());
    if (!_settings.mainSpeedParticles.empty()) {
        jv::Tweens::CancelAll(_settings.mainSpeedParticles.front()->GetObject());
    }
    // OnFrame no longer moves the cart, so this glide only winds _speed down to 0.
    SetSpeed(0.0f);
    SetParticles(0.0f);
    if (_isContinousHapticOn) {
        // Cleared so that the remaining steps of that glide do not update a haptic that has been
        // stopped.
        _isContinousHapticOn = false;
        VibrationManager::StopContinuousHaptic();
        VibrationManager::StopAllHaptics();
    }
    _uiController->UpdateSpeed(0.0f);
}

void RollerCoasterEnergyCartController::AddCharge(float amount) {
    _batteryLeft += amount;
    // Tested before the new charge is shown; a cart already moving keeps its current speed glide.
    if (_speed <= 0.0f) {
        SetSpeed(_maxSpeed);
    }
    // Charge above full is lost: 90 plus 25 gives 100, which keeps the gauge fraction at 1 or
    // less.
    _batteryLeft = std::min(_batteryLeft, kFullBattery);
    _uiController->UpdateBattery(_batteryLeft / kFullBattery);
}

}  // namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts
