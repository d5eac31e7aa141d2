#include "playtest/HumanFinger.h"

#include <cmath>

namespace playtest {

HumanFinger::HumanFinger(int pointerId, std::uint64_t seed, Sink sink, FingerLimits limits)
    : _pointerId(pointerId), _random(seed), _sink(std::move(sink)), _limits(limits) {}

vec2 HumanFinger::Aim(vec2 at) {
    // Uniform in a disc: a person's miss has no preferred direction.
    const float angle = _random.Range(0.0f, 6.2831853f);
    const float radius = _limits.maxMiss * std::sqrt(_random.Value());
    return at + radius * vec2(std::cos(angle), std::sin(angle));
}

void HumanFinger::Tap(vec2 at) {
    Press(at);
    _actions.push_back({Kind::Wait, {}, _limits.tapHoldSeconds});
    Release();
}

void HumanFinger::Press(vec2 at) {
    _actions.push_back({Kind::Press, Aim(at)});
}
void HumanFinger::MoveTo(vec2 at) {
    _actions.push_back({Kind::Move, Aim(at)});
}
void HumanFinger::Release() {
    _actions.push_back({Kind::Release});
}

void HumanFinger::Hold(vec2 at, float seconds) {
    Press(at);
    _actions.push_back({Kind::Wait, {}, seconds});
    Release();
}

void HumanFinger::LiftOff() {
    _actions.clear();
    Release();
}

void HumanFinger::Update(float now, float deltaSeconds) {
    // Instant actions (press, release) may follow each other in one frame; a move or a wait ends the frame.
    while (!_actions.empty()) {
        if (!Step(_actions.front(), now, deltaSeconds)) {
            return;
        }
        _actions.pop_front();
    }
}

bool HumanFinger::Step(Action& action, float now, float deltaSeconds) {
    switch (action.kind) {
        case Kind::Press:
            // A finger still down is lifted before it presses elsewhere; waiting for it would wait for ever
            // when the press came from a screen that opened over a held finger.
            if (_down) {
                _down = false;
                _sink({_pointerId, TouchPhase::Up, _position});
            }
            if (now - _lastPressTime < 1.0f / _limits.maxTapsPerSecond) {
                return false;
            }
            _down = true;
            _position = action.target;
            _lastPressTime = now;
            ++_touches;
            _sink({_pointerId, TouchPhase::Down, _position});
            return true;
        case Kind::Release:
            if (_down) {
                _down = false;
                _sink({_pointerId, TouchPhase::Up, _position});
            }
            return true;
        case Kind::Wait:
            action.seconds -= deltaSeconds;
            return action.seconds <= 0.0f;
        case Kind::Move: {
            const vec2 toTarget = action.target - _position;
            const float distance = glm::length(toTarget);
            const float reach = _limits.maxSpeed * deltaSeconds;
            _position = distance <= reach ? action.target : _position + toTarget * (reach / distance);
            if (_down) {
                _sink({_pointerId, TouchPhase::Move, _position});
            }
            // The move spent this frame either way.
            if (distance <= reach) {
                _actions.pop_front();
            }
            return false;
        }
    }
    return true;
}

}  // namespace playtest
