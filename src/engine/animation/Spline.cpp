/*
 * Draws a smooth curve through points and lets it be walked at even speed. The constructor samples
 * the curve once into two parallel tables: curve parameters and the length travelled up to each. A
 * query by fraction becomes a distance, the tables turn that into a parameter, and the curve is
 * evaluated there, so equal fractions cover nearly equal lengths. SplinePath carries the results
 * from its object's local space into the world.
 */
#include "engine/animation/Spline.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"

namespace jv {
namespace {

constexpr int kSamplesPerSegment = 32;  // resolution of the length table

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the bend. The slope at p1 is half of
// p2 - p0, so neighbouring segments join without a kink.
vec3 CatmullRom(vec3 p0, vec3 p1, vec3 p2, vec3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

float Wrap01(float value) {
    return value - std::floor(value);
}

}  // namespace

Spline::Spline(std::vector<vec3> points, bool closed) : _points(std::move(points)), _closed(closed) {
    Measure();
}

int Spline::SegmentCount() const {
    const int count = static_cast<int>(_points.size());
    if (count < 2) {
        return 0;
    }
    return _closed ? count : count - 1;
}

vec3 Spline::Segment(int segment, float t) const {
    const int count = static_cast<int>(_points.size());
    auto point = [&](int index) {
        if (_closed) {
            // The remainder of a negative index is negative, hence the second one: -1 of 4 points
            // becomes 3.
            return _points[static_cast<std::size_t>(((index % count) + count) % count)];
        }
        // An open spline repeats its end points as the missing neighbours.
        return _points[static_cast<std::size_t>(std::clamp(index, 0, count - 1))];
    };
    return CatmullRom(point(segment - 1), point(segment), point(segment + 1), point(segment + 2), t);
}

vec3 Spline::Parametric(float u) const {
    const int segments = SegmentCount();
    if (segments == 0) {
        return _points.empty() ? vec3(0.0f) : _points.front();
    }
    u = std::clamp(u, 0.0f, static_cast<float>(segments));
    // At the very end, u = 3 with 3 segments, this picks segment 2 at t = 1 instead of a segment
    // past the last.
    const int segment = std::min(static_cast<int>(u), segments - 1);
    return Segment(segment, u - static_cast<float>(segment));
}

void Spline::Measure() {
    _parameters.clear();
    _distances.clear();
    const int samples = SegmentCount() * kSamplesPerSegment;
    if (samples == 0) {
        return;
    }
    vec3 previous = Parametric(0.0f);
    float travelled = 0.0f;
    for (int i = 0; i <= samples; ++i) {
        const float u = static_cast<float>(i) / kSamplesPerSegment;
        const vec3 here = Parametric(u);
        travelled += glm::distance(previous, here);
        previous = here;
        _parameters.push_back(u);
        _distances.push_back(travelled);
    }
}

float Spline::ParameterAt(float fraction) const {
    if (_distances.empty() || Length() <= 0.0f) {
        return 0.0f;
    }
    fraction = _closed ? Wrap01(fraction) : std::clamp(fraction, 0.0f, 1.0f);
    const float distance = fraction * Length();
    const auto next = std::lower_bound(_distances.begin(), _distances.end(), distance);
    if (next == _distances.begin()) {
        return _parameters.front();
    }
    if (next == _distances.end()) {
        return _parameters.back();
    }
    const std::size_t i = static_cast<std::size_t>(next - _distances.begin());
    const float span = _distances[i] - _distances[i - 1];
    const float t = span > 0.0f ? (distance - _distances[i - 1]) / span : 0.0f;
    // Blends between the samples around the distance: halfway between samples at 1.0 and 1.03125
    // gives 1.015625.
    return _parameters[i - 1] + (_parameters[i] - _parameters[i - 1]) * t;
}

vec3 Spline::PositionAt(float fraction) const {
    return Parametric(ParameterAt(fraction));
}

vec3 Spline::TangentAt(float fraction) const {
    constexpr float kStep = 1e-3f;
    const float u = ParameterAt(fraction);
    const float end = static_cast<float>(SegmentCount());
    const float a = std::max(u - kStep, 0.0f);
    const float b = std::min(u + kStep, end);
    return SafeNormalize(Parametric(b) - Parametric(a), kForward);
}

float Spline::FractionOfDistance(float distance) const {
    // Not clamped: 15 on a length of 10 gives 1.5, which PositionAt wraps or clamps.
    return Length() > 0.0f ? distance / Length() : 0.0f;
}

float Spline::NearestFraction(vec3 point) const {
    float best = 0.0f;
    float bestDistance = INFINITY;
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        const float d = glm::distance(Parametric(_parameters[i]), point);
        if (d < bestDistance) {
            bestDistance = d;
            best = Length() > 0.0f ? _distances[i] / Length() : 0.0f;
        }
    }
    return best;
}

vec3 SplinePath::WorldPositionAt(float fraction) const {
    return GetObject().TransformPoint(spline.PositionAt(fraction));
}

vec3 SplinePath::WorldTangentAt(float fraction) const {
    const vec3 local = spline.TangentAt(fraction);
    // w = 0 leaves out the object's translation; its scale changes the length, hence the second
    // normalising.
    return SafeNormalize(vec3(GetObject().WorldMatrix() * vec4(local, 0.0f)), kForward);
}

float SplinePath::WorldLength() const {
    const vec3 scale = GetObject().LossyScale();
    // The largest axis counts for every direction: length 10 under scale (1, 2, 1) gives 20.
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return spline.Length() * largest;
}

}  // namespace jv
