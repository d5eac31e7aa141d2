/*
 * Shake opens a timed window of constant gain, OnFrame counts it down and drops the gain to zero,
 * and OnLateFrame writes the wobble over the camera's whole local rotation, so zero gain leaves it
 * aligned with its parent.
 */
#include "minigames/RollerCoaster/CameraController.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/time/Host.h"
#include "engine/time/Time.h"

namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts {

void CameraController::Shake() {
    _amplitudeGain = _settings.shakeIntensity;
    _shakeTimer = _settings.shakeDuration;
}

void CameraController::OnFrame() {
    if (_shakeTimer <= 0.0f || jv::Host(*this).Paused()) {
        return;
    }
    _shakeTimer -= jv::Time::Delta();
    if (_shakeTimer <= 0.0f) {
        _amplitudeGain = 0.0f;
    }
}

// Three sines of unrelated rates per axis read as a hand-held jolt rather than a buzz.
jv::vec3 CameraController::Noise() const {
    const auto t = static_cast<float>(_noiseTime * _settings.noiseFrequency);
    const float pitch = std::sin(t * 1.0f) + 0.5f * std::sin(t * 2.3f + 1.1f);
    const float yaw = std::sin(t * 0.83f + 2.0f) + 0.5f * std::sin(t * 1.9f + 0.4f);
    const float roll = std::sin(t * 1.27f + 4.0f);
    // A pitch or yaw pair sums to at most 1 + 0.5 = 1.5, so the division keeps both within the
    // gain: 2.5 gives up to 2.5 degrees there and about 1.67 for roll.
    return jv::vec3(pitch, yaw, roll) * (_amplitudeGain / 1.5f);
}

void CameraController::OnLateFrame() {
    if (!_settings.cmVirtual || jv::Host(*this).Paused()) {
        return;
    }
    _noiseTime += jv::Time::Delta();
    _settings.cmVirtual->SetLocalEuler(Noise());
}

}  // namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts
