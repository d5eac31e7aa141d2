/*
 * Moves a camera after a target and turns the view between two poses. Initialize stores the target
 * and picks the blend function, and OnFrame applies that function once ReadyToFollow is set from
 * outside. CameraChangeAngle only tweens FollowOffset and this object's rotation; the camera's
 * position follows through the next frames' goal.
 */
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyCameraFollower.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/time/Host.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"

namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts {

void RollerCoasterEnergyCameraFollower::Initialize(jv::Object& target) {
    TargetToFollow = &target;
    // The choice is made once here, so changing FollowMethod later has no effect until Initialize
    // runs again.
    switch (FollowMethod) {
        case FollowType::Slerp:
            _followTypeMethod = &Slerp;
            break;
        case FollowType::Lerp:
            _followTypeMethod = &Lerp;
            break;
        default:
            _followTypeMethod = &Rigid;
            break;
    }
}

jv::vec3 RollerCoasterEnergyCameraFollower::Rigid(jv::vec3, jv::vec3 goal, float) {
    return goal;
}

jv::vec3 RollerCoasterEnergyCameraFollower::Lerp(jv::vec3 camera, jv::vec3 goal, float factor) {
    // The clamp stops a long frame from overshooting: at speed 5, a 0.3 s frame gives 1.5, which
    // lands on the goal.
    return camera + (goal - camera) * std::clamp(factor, 0.0f, 1.0f);
}

// Spherical interpolation of the two points as vectors from the origin: direction and length apart.
jv::vec3 RollerCoasterEnergyCameraFollower::Slerp(jv::vec3 camera, jv::vec3 goal, float factor) {
    const float t = std::clamp(factor, 0.0f, 1.0f);
    const float fromLength = glm::length(camera);
    const float toLength = glm::length(goal);
    // A point at the origin has no direction to turn, and dividing by its length would fail, so
    // blend in a straight line.
    if (fromLength < 1e-6f || toLength < 1e-6f) {
        return Lerp(camera, goal, t);
    }
    const jv::vec3 from = camera / fromLength;
    const jv::vec3 to = goal / toLength;
    // Rounding can push the dot product just past 1, where acos returns NaN.
    const float cosine = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float length = fromLength + (toLength - fromLength) * t;
    // Nearly parallel directions make the sine below almost zero, so blend them linearly and
    // renormalise.
    if (angle < 1e-4f) {
        return glm::normalize(from + (to - from) * t) * length;
    }
    const float sine = std::sin(angle);
    const jv::vec3 direction = (from * std::sin((1.0f - t) * angle) + to * std::sin(t * angle)) / sine;
    return direction * length;
}

void RollerCoasterEnergyCameraFollower::OnFrame() {
    if (!ReadyToFollow || !TargetToFollow || !_cameraTransform || jv::Host(*this).Paused()) {
        return;
    }
    const jv::vec3 goal = TargetToFollow->Position() + FollowOffset;
    // Share of the remaining gap closed this frame: 0.02 s at speed 5 closes a tenth of it. Rigid
    // ignores it.
    const float factor = jv::Time::Delta() * FollowSpeed;
    _cameraTransform->SetPosition(_followTypeMethod(_cameraTransform->Position(), goal, factor));
}

void RollerCoasterEnergyCameraFollower::CameraChangeAngle(jv::vec3 offset, jv::vec3 euler) {
    // Without this, an earlier glide still running would write FollowOffset and the rotation
    // alongside the new one.
    jv::Tweens::CancelAll(GetObject());
    jv::Tweens::Value(
        GetObject(), [this] { return FollowOffset; }, offset, kAngleChangeSeconds,
        [this](jv::vec3 value) { FollowOffset = value; });
    jv::Tweens::Rotate(GetObject(), euler, kAngleChangeSeconds);
}

}  // namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts
