/*
 * Starts the ready-made tweens for interface pieces and runs scripts of tweens by trigger name.
 * The free functions put an object at its starting pose and return the tween that moves it. In
 * MotionPlayer, SetTrigger calls a script, which passes its tweens through Track; the ids kept
 * there let SetSpeed and StopAll reach them later.
 */
#include "art/widgets/Motion.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"

namespace art {

// The target is read before the scale is set to zero, so call this while the object has its full
// scale: a call halfway through would settle at the partial one.
jv::Tween PopIn(jv::Object& object, float delay, float seconds) {
    const jv::vec3 target = object.LocalScale();
    object.SetLocalScale(jv::vec3(0.0f));
    return jv::Tweens::Scale(object, target, seconds).SetEase(jv::Ease::OutBack).SetDelay(delay).SetUnscaled();
}

jv::Tween PopOut(jv::Object& object, float seconds) {
    return jv::Tweens::Scale(object, jv::vec3(0.0f), seconds).SetEase(jv::Ease::InBack).SetUnscaled();
}

jv::Tween SlideIn(jv::Object& object, jv::vec2 offset, float seconds, float delay) {
    const jv::vec3 target = object.LocalPosition();
    object.SetLocalPosition(target + jv::vec3(offset, 0.0f));
    return jv::Tweens::MoveLocal(object, target, seconds).SetEase(jv::Ease::OutBack).SetDelay(delay).SetUnscaled();
}

jv::Tween Pulse(jv::Object& object, float amount, float period) {
    const jv::vec3 grown = object.LocalScale() * (1.0f + amount);
    // Half the period goes up and the other half comes back.
    return jv::Tweens::Scale(object, grown, period * 0.5f)
        .SetEase(jv::Ease::InOutSine)
        .SetLoops(jv::kLoopForever, jv::LoopMode::PingPong)
        .SetUnscaled();
}

jv::Tween Spin(jv::Object& object, float degreesPerSecond) {
    constexpr float kTurn = 360.0f;
    // At 12 degrees a second a turn takes 30 seconds. Speeds under 1 count as 1, which also keeps
    // zero from dividing.
    const float seconds = kTurn / std::max(std::abs(degreesPerSecond), 1.0f);
    const float sign = degreesPerSecond < 0.0f ? -1.0f : 1.0f;
    return jv::Tweens::RotateAround(object, jv::vec3(0.0f, 0.0f, 1.0f), sign * kTurn, seconds)
        .SetLoops(jv::kLoopForever)
        .SetUnscaled();
}

void MotionPlayer::Define(std::string trigger, Script script, float seconds) {
    // The length goes first, because the next line moves `trigger` away.
    _lengths[trigger] = seconds;
    _scripts[std::move(trigger)] = std::move(script);
}

float MotionPlayer::Length(const std::string& trigger) const {
    const auto found = _lengths.find(trigger);
    return found != _lengths.end() ? found->second : 0.0f;
}

void MotionPlayer::SetTrigger(const std::string& trigger) {
    const auto found = _scripts.find(trigger);
    if (found == _scripts.end()) {
        return;
    }
    // Drops finished tweens, so the list does not grow with each trigger.
    std::erase_if(_running, [](jv::TweenId id) { return !jv::Tweens::IsTweening(id); });
    const Script script = found->second;  // a script may redefine its own trigger
    script(*this);
}

void MotionPlayer::OnEnable() {
    if (!_entry.empty()) {
        SetTrigger(_entry);
    }
}

float MotionPlayer::Float(const std::string& name) const {
    const auto found = _floats.find(name);
    return found != _floats.end() ? found->second : 0.0f;
}

void MotionPlayer::SetSpeed(float speed) {
    constexpr float kSlowest = 0.01f;
    speed = std::max(speed, kSlowest);
    // From speed 1 to 2 the ratio is 0.5, halving the durations. The floor above keeps the
    // division finite.
    const float ratio = _speed / speed;
    for (jv::TweenId id : _running) {
        const jv::Tween tween(id);
        if (tween.IsRunning()) {
            jv::Tweens::SetDuration(id, tween.Duration() * ratio);
        }
    }
    _speed = speed;
}

// Expects a tween made with plain durations: one already passed through Seconds would be divided
// by the speed twice.
jv::Tween MotionPlayer::Track(jv::Tween tween) {
    tween.SetUnscaled();
    if (_speed != 1.0f) {
        jv::Tweens::SetDuration(tween.Id(), tween.Duration() / _speed);
        tween.SetDelay(tween.Delay() / _speed);
    }
    _running.push_back(tween.Id());
    return tween;
}

void MotionPlayer::EventAfter(float seconds, std::string name) {
    // Tracked like a motion, so StopAll also cancels an event still waiting.
    Track(jv::Tweens::DelayedCall(*this, seconds, [this, name = std::move(name)] { Event(name); }));
}

void MotionPlayer::StopAll() {
    for (jv::TweenId id : _running) {
        jv::Tweens::Cancel(id);
    }
    _running.clear();
}

}  // namespace art
