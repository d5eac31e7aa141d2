#pragma once
// The game's space: left-handed, +Y up, +Z forward, 32-bit floats. Euler angles are degrees, applied
// Z, X, Y (roll, then pitch, then yaw), and read back in [0, 360). A zero look vector or a zero scale never
// yields NaN: the helpers below fall back to identity.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace jv {

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

// One of the three axes, for code that moves or constrains along one of them.
enum class Axis { X = 0, Y = 1, Z = 2 };

inline constexpr vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr vec3 kRight{1.0f, 0.0f, 0.0f};

quat EulerToQuat(vec3 degrees);
vec3 QuatToEuler(quat rotation);  // each angle in [0, 360)

// Rotation whose forward (+Z) is `forward` and whose up is as near `up` as possible.
// A zero forward gives identity; a forward parallel to up picks another up.
quat LookRotation(vec3 forward, vec3 up = kUp);

vec3 SafeNormalize(vec3 v, vec3 fallback = vec3(0.0f));

float WrapDegrees(float degrees);        // into [0, 360)
float DeltaAngle(float from, float to);  // shortest signed difference in degrees, in (-180, 180]

mat4 ComposeTransform(vec3 position, quat rotation, vec3 scale);

// Inverse that tolerates a zero scale: the zero axis maps to zero instead of infinity.
mat4 SafeInverse(const mat4& matrix);

float MoveTowards(float current, float target, float maxDelta);
float SmoothStep(float edge0, float edge1, float x);

}  // namespace jv
