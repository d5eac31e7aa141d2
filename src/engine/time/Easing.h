#pragma once
// Easing functions and authored curves.
//
// `Evaluate(ease, t)` maps linear progress t in [0, 1] to eased progress. Every ease gives 0 at t = 0 and
// 1 at t = 1, except Punch and Shake, which give 0 at both ends: a tween with them swings around its start
// value and ends exactly where it began. Back and Elastic overshoot [0, 1] on purpose.
//
// `FloatCurve` is a keyframed curve (cubic Hermite between keys, clamped outside them), for authored
// easing and for animation clips.

#include <vector>

namespace jv {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Punch,
    Shake,
};

float Evaluate(Ease ease, float t);

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key, value per unit of time
    float outTangent = 0.0f;  // slope leaving the key
};

class FloatCurve {
public:
    FloatCurve() = default;
    explicit FloatCurve(std::vector<Keyframe> keys);

    // Straight segments through (time, value) points.
    static FloatCurve Linear(std::vector<Keyframe> points);
    // A smooth curve through the points; tangents from the neighbouring points, flat at the ends.
    static FloatCurve Smooth(std::vector<Keyframe> points);
    // 0 to 1 over [0, 1], flat at both ends.
    static FloatCurve EaseInOut();

    float Evaluate(float time) const;
    bool Empty() const { return _keys.empty(); }
    float StartTime() const;
    float EndTime() const;
    const std::vector<Keyframe>& Keys() const { return _keys; }

private:
    std::vector<Keyframe> _keys;  // in ascending time
};

}  // namespace jv
