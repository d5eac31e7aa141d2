/*
 * Moves a camera object after its targets, easing its position and rotation towards them and
 * adding a slight shake. The unshaken rotation is kept in `_aim` and the shake is applied only to
 * what is written out, so it never feeds back into the easing. Advance does one eased step per
 * late frame; Snap goes straight to the goal.
 */
#include "engine/animation/CameraRig.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Object.h"
#include "engine/time/Host.h"
#include "engine/time/Time.h"

namespace jv {
namespace {

// The share of the remaining way covered in `seconds` by a damping time constant.
float DampFactor(float damping, float seconds) {
    // Exponential decay makes the result independent of frame rate for a still goal: with damping
    // 0.5, half a second covers about 63 percent, in one step or many.
    return damping <= 0.0f ? 1.0f : 1.0f - std::exp(-seconds / damping);
}

// Smooth noise from a few unrelated sines: cheap, repeatable and without visible period.
float Wobble(double t, float phase) {
    constexpr double kRatioA = 1.0;
    constexpr double kRatioB = 2.17;
    constexpr double kRatioC = 3.71;
    // The weights add up to 1, so the result stays within -1 and 1.
    const double value = std::sin(t * kRatioA + phase) * 0.5 + std::sin(t * kRatioB + phase * 1.3) * 0.3 +
                         std::sin(t * kRatioC + phase * 2.1) * 0.2;
    return static_cast<float>(value);
}

}  // namespace

CameraRig::CameraRig(CameraRigSettings settings)
    : _settings(settings), _follow(settings.follow), _lookAt(settings.lookAt) {}

void CameraRig::SetFollow(Object* target) {
    _follow = Ref<Object>(target);
}

void CameraRig::SetLookAt(Object* target) {
    _lookAt = Ref<Object>(target);
}

void CameraRig::SetNoise(float amplitudeDegrees, float frequency) {
    _settings.noiseAmplitude = amplitudeDegrees;
    _settings.noiseFrequency = frequency;
}

void CameraRig::OnCreate() {
    _aim = GetObject().Rotation();
}

void CameraRig::OnLateFrame() {
    if (Host(*this).Paused()) {
        return;
    }
    Advance(Time::Delta());
}

void CameraRig::Snap() {
    Object& self = GetObject();
    if (Object* follow = _follow.Get()) {
        self.SetPosition(follow->Position() + _settings.offset);
    }
    // Runs after the move, so that the aim is taken from the new position.
    if (Object* target = _lookAt.Get()) {
        _aim = LookRotation(target->Position() - self.Position());
    }
    self.SetRotation(_aim);
}

void CameraRig::Advance(float seconds) {
    Object& self = GetObject();
    if (Object* follow = _follow.Get()) {
        const vec3 goal = follow->Position() + _settings.offset;
        self.SetPosition(glm::mix(self.Position(), goal, DampFactor(_settings.followDamping, seconds)));
    }
    if (Object* target = _lookAt.Get()) {
        const quat goal = LookRotation(target->Position() - self.Position());
        _aim = glm::slerp(_aim, goal, DampFactor(_settings.lookDamping, seconds));
    }
    // Summing the phase lets the frequency change without a jump. At frequency 0.5 the slowest
    // sine repeats every 2 seconds.
    _noiseTime += static_cast<double>(seconds) * _settings.noiseFrequency * 2.0 * std::numbers::pi;
    self.SetRotation(_aim * EulerToQuat(Noise()));
}

vec3 CameraRig::Noise() const {
    if (_settings.noiseAmplitude <= 0.0f) {
        return vec3(0.0f);
    }
    const float a = _settings.noiseAmplitude;
    return {a * Wobble(_noiseTime, 0.0f), a * Wobble(_noiseTime, 1.7f), a * 0.5f * Wobble(_noiseTime, 3.1f)};
}

}  // namespace jv
