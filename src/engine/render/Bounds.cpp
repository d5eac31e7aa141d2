/*
 * Computes boxes around points, moves them through transforms and tests boxes and spheres against
 * six clip planes. The frustum tests reject a volume only when it lies wholly behind one plane, so
 * a volume outside near a corner may still pass, but none that reaches inside is dropped.
 */
#include "engine/render/Bounds.h"

#include <cmath>

namespace jv {

Bounds Bounds::Of(std::span<const glm::vec3> points) {
    if (points.empty()) {
        return {};
    }
    Bounds box{points[0], points[0]};
    for (const glm::vec3& p : points) {
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    return box;
}

Bounds Bounds::Transformed(const glm::mat4& transform) const {
    const glm::vec3 centre = glm::vec3(transform * glm::vec4(Centre(), 1.0f));
    const glm::vec3 extents = Extents();
    glm::vec3 reach{0.0f};
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute values give the farthest corner without visiting all eight. Extents (2, 1, 0)
        // turned 90 degrees about z reach (1, 2, 0).
        reach += glm::abs(glm::vec3(transform[axis])) * extents[axis];
    }
    return {centre - reach, centre + reach};
}

Frustum::Frustum(const glm::mat4& m) {
    // glm stores columns; after the transpose t[i] is row i. Clip space keeps -w <= x <= w, so row
    // 3 plus or minus row 0 bounds x.
    const glm::mat4 t = glm::transpose(m);
    _planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (glm::vec4& plane : _planes) {
        const float length = glm::length(glm::vec3(plane));
        if (length > 0.0f) {
            // Unit normals make the plane equation a true distance, which the sphere test compares
            // with a radius.
            plane /= length;
        }
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    const glm::vec3 centre = box.Centre();
    const glm::vec3 extents = box.Extents();
    for (const glm::vec4& plane : _planes) {
        const glm::vec3 normal{plane};
        const float reach = glm::dot(glm::abs(normal), extents);
        if (glm::dot(normal, centre) + plane.w < -reach) {
            return false;
        }
    }
    return true;
}

bool Frustum::Intersects(const Sphere& sphere) const {
    for (const glm::vec4& plane : _planes) {
        if (glm::dot(glm::vec3(plane), sphere.centre) + plane.w < -sphere.radius) {
            return false;
        }
    }
    return true;
}

glm::mat3 NormalMatrix(const glm::mat4& world) {
    const glm::mat3 linear{world};
    const float determinant = glm::determinant(linear);
    // Tiny determinants blow up the inverse; their normals are irrelevant anyway (the shape is flat).
    constexpr float MinDeterminant = 1e-12f;
    if (!std::isfinite(determinant) || std::abs(determinant) < MinDeterminant) {
        return linear;
    }
    return glm::transpose(glm::inverse(linear));
}

}  // namespace jv
