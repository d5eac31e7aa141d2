#pragma once
// Splines: Catmull-Rom curves through points, open or closed, measured by a length table so that
// positions can be asked for by distance or by fraction of the length (even speed along the path).
//
// `SplinePath` is a component that holds a spline in its object's local space; `SplineFollower` moves
// an object along one (SplineFollower.h).

#include <vector>

#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace jv {

class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<vec3> points, bool closed = false);

    const std::vector<vec3>& Points() const { return _points; }
    bool Closed() const { return _closed; }
    float Length() const { return _distances.empty() ? 0.0f : _distances.back(); }

    // By fraction of the length, 0 to 1 (wrapped on a closed spline, clamped on an open one).
    vec3 PositionAt(float fraction) const;
    vec3 TangentAt(float fraction) const;  // unit direction of travel
    float FractionOfDistance(float distance) const;
    // The fraction of the point on the spline nearest to `point` (sampled from the length table).
    float NearestFraction(vec3 point) const;

private:
    int SegmentCount() const;
    vec3 Segment(int segment, float t) const;  // t in [0, 1] along one segment
    vec3 Parametric(float u) const;            // u in [0, SegmentCount()]
    float ParameterAt(float fraction) const;
    void Measure();

    std::vector<vec3> _points;
    bool _closed = false;
    std::vector<float> _parameters;  // sampled u values
    std::vector<float> _distances;   // length up to each sample
};

class SplinePath : public Component {
public:
    explicit SplinePath(Spline spline = {}) : spline(std::move(spline)) {}

    Spline spline;  // in the object's local space

    vec3 WorldPositionAt(float fraction) const;
    vec3 WorldTangentAt(float fraction) const;
    // The length in world units, allowing for the object's scale along the path.
    float WorldLength() const;
};

}  // namespace jv
