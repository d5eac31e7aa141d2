/*
 * Converts between Euler angles, quaternions and matrices, and adds small helpers for stepping and
 * blending floats. EulerToQuat and QuatToEuler both rest on the order yaw * pitch * roll, so a
 * change to one must be matched in the other. The functions share no state; zero lengths, zero
 * scales and equal edges take branches of their own, so that they do not end in a division by
 * zero.
 */
#include "engine/math/Space.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace jv {

quat EulerToQuat(vec3 degrees) {
    const vec3 r = glm::radians(degrees);
    const quat roll = glm::angleAxis(r.z, kForward);
    const quat pitch = glm::angleAxis(r.x, kRight);
    const quat yaw = glm::angleAxis(r.y, kUp);
    // Applied to a vector: roll first, then pitch, then yaw.
    return yaw * pitch * roll;
}

vec3 QuatToEuler(quat q) {
    q = glm::normalize(q);
    // Inverse of yaw * pitch * roll for rotations about X, Y and Z.
    const float sinPitch = 2.0f * (q.w * q.x - q.y * q.z);
    float pitch;
    float yaw;
    float roll;
    // Near straight up or down, yaw and roll turn about the same axis and cannot be told apart, so
    // roll is set to 0 and yaw takes the whole turn. This begins at about 89.2 degrees of pitch,
    // and also keeps asin from an argument rounded past 1, which would give NaN.
    if (std::abs(sinPitch) >= 0.9999f) {
        pitch = std::copysign(glm::half_pi<float>(), sinPitch);
        yaw = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        roll = 0.0f;
    } else {
        pitch = std::asin(sinPitch);
        yaw = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        roll = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    const vec3 degrees = glm::degrees(vec3(pitch, yaw, roll));
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

quat LookRotation(vec3 forward, vec3 up) {
    const float length = glm::length(forward);
    if (!(length > 1e-6f)) {
        return quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const vec3 f = forward / length;
    vec3 right = glm::cross(up, f);
    if (glm::length(right) < 1e-6f) {
        right = glm::cross(std::abs(f.z) < 0.9f ? kForward : kRight, f);
    }
    right = glm::normalize(right);
    const vec3 trueUp = glm::cross(f, right);
    glm::mat3 basis(right, trueUp, f);
    return glm::normalize(glm::quat_cast(basis));
}

vec3 SafeNormalize(vec3 v, vec3 fallback) {
    const float length = glm::length(v);
    return length > 1e-12f ? v / length : fallback;
}

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // Adding 360 to a tiny negative remainder can round to exactly 360, which is outside the
    // range.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the raw -340 wraps to 20; from 10 to 350 the raw 340 becomes -20.
    float delta = WrapDegrees(to - from);
    return delta > 180.0f ? delta - 360.0f : delta;
}

mat4 ComposeTransform(vec3 position, quat rotation, vec3 scale) {
    mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = vec4(position, 1.0f);
    return m;
}

mat4 SafeInverse(const mat4& matrix) {
    const float determinant = glm::determinant(matrix);
    if (std::abs(determinant) > 1e-20f) {
        return glm::inverse(matrix);
    }
    // Degenerate: undo the translation and keep the rotation's directions without dividing by zero.
    glm::mat3 basis(matrix);
    glm::mat3 inverseBasis(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        const float lengthSquared = glm::dot(basis[axis], basis[axis]);
        if (lengthSquared > 1e-20f) {
            // Dividing by the squared length undoes the scale as well: an axis of length 2 gives a
            // row of length 0.5. This is exact while the axes are perpendicular.
            const vec3 row = basis[axis] / lengthSquared;
            inverseBasis[0][axis] = row.x;
            inverseBasis[1][axis] = row.y;
            inverseBasis[2][axis] = row.z;
        }
    }
    mat4 inverse(inverseBasis);
    inverse[3] = vec4(-(inverseBasis * vec3(matrix[3])), 1.0f);
    return inverse;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + std::copysign(maxDelta, target - current);
}

float SmoothStep(float edge0, float edge1, float x) {
    // Equal edges make a step that is already 1 at the edge itself.
    if (edge0 == edge1) {
        return x < edge0 ? 0.0f : 1.0f;
    }
    const float t = glm::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace jv
