/*
 * Moves the rig towards a goal, the target's position minus a stored offset, and animates that
 * offset and the field of view for a boost. Init must run first, as it takes the offset from where
 * both objects stand. The boost tweens write the same offset the physics step reads, so following
 * continues during a boost.
 */
#include "minigames/FunSlide/FunSlideCameraController.h"

#include <algorithm>

#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"

namespace MiniGames::FunSlide_Minigame::FunSlideScripts {

void FunSlideCameraController::Init(jv::Camera& camera) {
    _cam = &camera;
    Enabled = true;
    _offset = _settings.target->Position() - GetObject().Position();
    _offsetCache = _offset;
}

void FunSlideCameraController::OnPhysicsStep() {
    if (!Enabled || !_settings.target) {
        return;
    }
    _currentOffset = _settings.target->Position() - _offset;
    // The clamp keeps a long step from overshooting the goal. At the default speed of 8, a 0.02 s
    // step closes 0.16 of the gap.
    const float fraction = std::clamp(jv::Time::Delta() * _settings.cameraSpeed, 0.0f, 1.0f);
    jv::Object& rig = GetObject();
    rig.SetPosition(rig.Position() + (_currentOffset - rig.Position()) * fraction);
}

// Reading it moves the offset: the boost's distance tween reads it once, for its far end.
jv::vec3 FunSlideCameraController::BoostTargetDistance() {
    _offset += GetObject().Forward() * _settings.boostChangeDistanceMultiplier;
    return _offset;
}

float FunSlideCameraController::BoostTargetFov() const {
    return (_cam ? _cam->settings.fieldOfView : kDefaultFov) + _settings.boostFovChange;
}

void FunSlideCameraController::BoostChangeDistance() {
    // Saved before BoostTargetDistance changes _offset, so the second half can return to it.
    const jv::vec3 start = _offset;
    const jv::vec3 far = BoostTargetDistance();
    const float half = _settings.boostTime * 0.5f;
    jv::Tweens::Value(GetObject(), start, far, half, [this](jv::vec3 value) {
        _offset = value;
    }).OnComplete([this, start, half] {
        jv::Tweens::Value(GetObject(), _offset, start, half, [this](jv::vec3 value) { _offset = value; });
    });
}

void FunSlideCameraController::BoostChangeFov() {
    if (!_cam) {
        return;
    }
    jv::Camera* cam = _cam;
    // The ping-pong's second loop brings the view back: from 60 degrees it goes to 68 and returns.
    jv::Tweens::Value(GetObject(), cam->settings.fieldOfView, BoostTargetFov(), _settings.boostTime,
                      [cam](float fov) { cam->settings.fieldOfView = fov; })
        .SetEase(jv::Ease::OutQuint)
        .SetLoops(2, jv::LoopMode::PingPong);
}

void FunSlideCameraController::BoostEffect() {
    BoostChangeDistance();
    BoostChangeFov();
}

void FunSlideCameraController::ResetBoost() {
    if (!jv::Tweens::IsTweening(GetObject())) {
        return;
    }
    jv::Tweens::CancelAll(GetObject());
    // Cancelled tweens leave values midway, so the offset from Init is restored.
    _offset = _offsetCache;
    if (_cam) {
        _cam->settings.fieldOfView = kDefaultFov;
    }
}

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts
