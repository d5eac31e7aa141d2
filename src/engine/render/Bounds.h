#pragma once
// Bounding volumes and the view frustum, for culling draws that cannot reach the picture.
//
// All pure math: no graphics context is needed. A degenerate transform (zero scale) gives a
// zero-sized volume at the object's origin, never NaN.

#include <array>
#include <span>

#include <glm/glm.hpp>

namespace jv {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 Centre() const { return (min + max) * 0.5f; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
    float Radius() const { return glm::length(Extents()); }

    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    Bounds Union(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    static Bounds Of(std::span<const glm::vec3> points);
    // The axis-aligned box around this box after the transform.
    Bounds Transformed(const glm::mat4& transform) const;
};

struct Sphere {
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
};

// Six planes (left, right, bottom, top, near, far), normals pointing inwards, from a
// view-projection matrix with OpenGL clip conventions.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    bool Intersects(const Bounds& box) const;
    bool Intersects(const Sphere& sphere) const;

private:
    std::array<glm::vec4, 6> _planes;
};

// The matrix that turns object normals into world normals: the inverse transpose of the upper
// 3x3, or the plain upper 3x3 when that cannot be inverted (zero scale on some axis).
glm::mat3 NormalMatrix(const glm::mat4& world);

}  // namespace jv
