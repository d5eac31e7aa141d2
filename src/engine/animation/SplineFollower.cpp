/*
 * Carries an object along a spline path, keeping its place as a fraction of the length. Each
 * advance turns speed and time into a step of that fraction, lets AdvanceFraction settle the
 * path's ends and raise the events, and then Place sets position and rotation from the stored
 * fraction. Running past an end may wrap the fraction, flip the direction or stop the following.
 */
#include "engine/animation/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/time/Host.h"
#include "engine/time/Time.h"

namespace jv {

// Members are initialised in the order they are declared, so _settings is already filled when the
// other two read it.
SplineFollower::SplineFollower(SplineFollowerSettings settings)
    : _settings(std::move(settings)), _path(_settings.path), _fraction(_settings.startFraction) {}

void SplineFollower::SetPath(SplinePath* path) {
    _path = Ref<SplinePath>(path);
    Place();
}

void SplineFollower::SetFraction(float fraction) {
    _fraction = std::clamp(fraction, 0.0f, 1.0f);
    Place();
}

void SplineFollower::OnCreate() {
    Place();
}

void SplineFollower::OnFrame() {
    if (Host(*this).Paused()) {
        return;
    }
    Advance(Time::Delta());
}

void SplineFollower::Advance(float seconds) {
    SplinePath* path = _path.Get();
    if (!path || !_following) {
        return;
    }
    const float length = path->WorldLength();
    if (length <= 0.0f) {
        return;
    }
    const float step = _settings.speed * seconds / length * _direction;
    const float from = _fraction;
    // Raises events before the new fraction is stored, so handlers still read the old one.
    const float to = AdvanceFraction(from, step);
    _fraction = to;
    Place();
}

// Moves by `step` (fraction units), handling the path's end, and raises what is passed on the way.
float SplineFollower::AdvanceFraction(float fraction, float step) {
    const float target = fraction + step;
    const bool closed = _path->spline.Closed();
    // Landing exactly on an end counts as an ordinary step; only going past it is handled below.
    if (target >= 0.0f && target <= 1.0f) {
        RaiseTriggersBetween(fraction, target);
        return target;
    }
    const float edge = target > 1.0f ? 1.0f : 0.0f;
    RaiseTriggersBetween(fraction, edge);
    if (closed || _settings.end == SplineEnd::Loop) {
        const float wrapped = target - std::floor(target);
        // Goes on from the opposite end: 0.95 plus 0.1 raises up to 1, then from 0 to 0.05.
        RaiseTriggersBetween(1.0f - edge, wrapped);
        if (!closed) {
            ReachedEnd.Raise();
        }
        return wrapped;
    }
    ReachedEnd.Raise();
    if (_settings.end == SplineEnd::PingPong) {
        _direction = -_direction;
        // What went over the end is walked back: a target of 1.05 becomes 0.95.
        const float bounced = edge - (target - edge);
        RaiseTriggersBetween(edge, bounced);
        return std::clamp(bounced, 0.0f, 1.0f);
    }
    _following = false;
    return edge;
}

void SplineFollower::RaiseTriggersBetween(float from, float to) {
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    for (const SplineTrigger& trigger : _settings.triggers) {
        // Half-open on the side it came from, so a trigger is not raised twice when stepping onto it.
        const bool passed = from < to ? trigger.fraction > low && trigger.fraction <= high
                                      : trigger.fraction >= low && trigger.fraction < high;
        if (passed) {
            TriggerPassed.Raise(trigger.name);
        }
    }
}

void SplineFollower::Place() {
    SplinePath* path = _path.Get();
    if (!path) {
        return;
    }
    Object& object = GetObject();
    object.SetPosition(path->WorldPositionAt(_fraction));
    if (!_settings.orient) {
        return;
    }
    // Two reversals cancel: a negative speed on the way back of a ping-pong faces forwards again.
    const float heading = _direction * (_settings.speed < 0.0f ? -1.0f : 1.0f);
    const vec3 forward = path->WorldTangentAt(_fraction) * heading;
    quat rotation = LookRotation(forward);
    if (_settings.bankDegrees > 0.0f) {
        // Multiplied on the right, so the roll is about the already turned forward axis.
        rotation = rotation * glm::angleAxis(glm::radians(BankDegrees(*path, forward, heading)), kForward);
    }
    object.SetRotation(rotation);
}

// Roll into the turn ahead: the heading's change a short way on, per metre, scaled and capped.
float SplineFollower::BankDegrees(const SplinePath& path, vec3 forward, float heading) const {
    constexpr float kLookAhead = 0.01f;  // fraction of the path
    const float length = path.WorldLength();
    if (length <= 0.0f) {
        return 0.0f;
    }
    const vec3 ahead = path.WorldTangentAt(_fraction + kLookAhead * heading) * heading;
    const float turn = glm::cross(forward, ahead).y;  // positive: turning right (left-handed, +Y up)
    const float perMetre = turn / (kLookAhead * length);
    // A turn of 0.02 over 0.5 m is 0.04 a metre; times 30 that rolls by -1.2 degrees, if the cap
    // allows it.
    return std::clamp(-perMetre * _settings.bankPerTurn, -_settings.bankDegrees, _settings.bankDegrees);
}

}  // namespace jv
