/*
 * Computes eased progress from closed formulas and evaluates keyframed curves. Several Out eases
 * mirror their In form as 1 - f(1 - t), and InOut eases join two half-size pieces at t = 0.5.
 * FloatCurve sorts its keys on construction, its Linear and Smooth factories then fill in
 * tangents, and its Evaluate relies on that order for a binary search.
 */
#include "engine/time/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace jv {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kPunchHalfSwings = 3.0f;  // half oscillations over a punch
constexpr float kShakeHalfSwings = 8.0f;  // half oscillations over a shake

// Four parabolas of equal steepness, with n = d * d, so the first reaches 1 at t = 1 / 2.75. The
// others dip to 0.75, 0.9375 and 0.984375 and return to 1 at their edges. At t = 0.5 the second
// applies: the offset is about -0.045, giving 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InPower(float t, float power) {
    return std::pow(t, power);
}

float OutPower(float t, float power) {
    return 1.0f - std::pow(1.0f - t, power);
}

float InOutPower(float t, float power) {
    // The factor makes both halves meet at 0.5: for power 3, 4 * 0.5^3 = 0.5. At t = 0.25 the
    // result is 0.0625, and at t = 0.75 its mirror, 0.9375.
    return t < 0.5f ? std::pow(2.0f, power - 1.0f) * std::pow(t, power)
                    : 1.0f - std::pow(-2.0f * t + 2.0f, power) / 2.0f;
}

float InElastic(float t) {
    // The ends are pinned because the formula alone gives about -0.0005 at t = 0.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    constexpr float c = 2.0f * kPi / 3.0f;
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c);
}

float OutElastic(float t) {
    return 1.0f - InElastic(1.0f - t);
}

float InOutElastic(float t) {
    return t < 0.5f ? InElastic(2.0f * t) / 2.0f : 0.5f + OutElastic(2.0f * t - 1.0f) / 2.0f;
}

float InExpo(float t) {
    // Without the pin, t = 0 would give 2^-10, about 0.001, and a tween would start with a small
    // jump. OutExpo pins t = 1 for the same reason.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
}

float OutExpo(float t) {
    return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}

float InOutExpo(float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
}

float InCirc(float t) {
    // The max keeps the root from turning into NaN when t strays past 1, as 1 - t * t is then
    // negative.
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}

float OutCirc(float t) {
    return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
}

float InOutCirc(float t) {
    return t < 0.5f ? InCirc(2.0f * t) / 2.0f : 0.5f + OutCirc(2.0f * t - 1.0f) / 2.0f;
}

float InBack(float t) {
    // The two terms differ by exactly 1 at t = 1. Before that the square outweighs the cube: t =
    // 0.5 gives about -0.088.
    return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
}

float OutBack(float t) {
    return 1.0f - InBack(1.0f - t);
}

float InOutBack(float t) {
    // Each half is drawn at half height, which would shrink the overshoot too, hence the larger
    // constant. Both branches give 0.5 at the middle, where u is 1 in the first and -1 in the
    // second.
    constexpr float c = kBackInOutOvershoot;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((c + 1.0f) * u - c) / 2.0f;
    }
    const float u = 2.0f * t - 2.0f;
    return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
}

// Swings that fade out and end at 0.
float Swing(float t, float halfSwings) {
    // Past the end the fade factor would turn negative and the swing would grow again.
    if (t >= 1.0f) {
        return 0.0f;
    }
    // With 3 half swings, t = 1/6 gives about 0.83 and t = 0.5 gives -0.5.
    return (1.0f - t) * std::sin(t * kPi * halfSwings);
}

}  // namespace

// Does not clamp t in general: Linear at 1.2 returns 1.2.
float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InPower(t, 2.0f);
        case Ease::OutQuad:
            return OutPower(t, 2.0f);
        case Ease::InOutQuad:
            return InOutPower(t, 2.0f);
        case Ease::InCubic:
            return InPower(t, 3.0f);
        case Ease::OutCubic:
            return OutPower(t, 3.0f);
        case Ease::InOutCubic:
            return InOutPower(t, 3.0f);
        case Ease::InQuart:
            return InPower(t, 4.0f);
        case Ease::OutQuart:
            return OutPower(t, 4.0f);
        case Ease::InOutQuart:
            return InOutPower(t, 4.0f);
        case Ease::InQuint:
            return InPower(t, 5.0f);
        case Ease::OutQuint:
            return OutPower(t, 5.0f);
        case Ease::InOutQuint:
            return InOutPower(t, 5.0f);
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return OutExpo(t);
        case Ease::InOutExpo:
            return InOutExpo(t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return OutCirc(t);
        case Ease::InOutCirc:
            return InOutCirc(t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return OutBack(t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
        case Ease::Punch:
            return Swing(t, kPunchHalfSwings);
        case Ease::Shake:
            return Swing(t, kShakeHalfSwings);
    }
    // Reached only by a value that matches no enumerator; it then acts like Linear.
    return t;
}

FloatCurve::FloatCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys with equal times keep the order given. Two such keys between others form a
    // step, and at exactly that time Evaluate returns the later key's value.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

FloatCurve FloatCurve::Linear(std::vector<Keyframe> points) {
    FloatCurve curve(std::move(points));
    auto& keys = curve._keys;
    // Equal slopes at both ends of a segment reduce the cubic to a line: (0, 0) and (2, 4) get
    // slope 2, and time 1 gives 2. Writing i + 1 < size avoids unsigned wrap-around on an empty
    // list.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const float span = keys[i + 1].time - keys[i].time;
        const float slope = span > 0.0f ? (keys[i + 1].value - keys[i].value) / span : 0.0f;
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    return curve;
}

FloatCurve FloatCurve::Smooth(std::vector<Keyframe> points) {
    FloatCurve curve(std::move(points));
    auto& keys = curve._keys;
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        // The slope at an inner key is that of the line between its neighbours: for (0, 0), (1,
        // 3), (2, 2) the middle key gets 1. End keys keep the tangents passed in, 0 by default.
        const float span = keys[i + 1].time - keys[i - 1].time;
        const float slope = span > 0.0f ? (keys[i + 1].value - keys[i - 1].value) / span : 0.0f;
        keys[i].inTangent = slope;
        keys[i].outTangent = slope;
    }
    return curve;
}

FloatCurve FloatCurve::EaseInOut() {
    // Tangents default to 0, which leaves 3s^2 - 2s^3: 0.25 maps to 0.15625.
    return FloatCurve({{0.0f, 0.0f}, {1.0f, 1.0f}});
}

float FloatCurve::StartTime() const {
    return _keys.empty() ? 0.0f : _keys.front().time;
}

float FloatCurve::EndTime() const {
    return _keys.empty() ? 0.0f : _keys.back().time;
}

float FloatCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    if (time <= _keys.front().time) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // The two clamps above leave time strictly between the first and last key, so `next` is
    // neither begin nor end and both neighbours exist.
    const auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) {
        return b.value;
    }
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, so they are scaled by the
    // span.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace jv
