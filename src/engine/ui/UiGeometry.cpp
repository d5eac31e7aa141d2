/*
 * Holds the affine transform's longer calculations: its inverse, the box around a transformed
 * rectangle, and its least stretch.
 */
#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

namespace jv {

UiAffine UiAffine::Inverse() const {
    const float determinant = glm::determinant(linear);
    if (std::abs(determinant) < 1e-12f) {
        // A zero scale collapses the rectangle: nothing maps back into it.
        return {glm::mat2(0.0f), vec2(1e9f)};
    }
    const glm::mat2 inverse = glm::inverse(linear);
    // Solving x' = L x + o for x gives the offset -(L^-1 o).
    return {inverse, -(inverse * offset)};
}

UiRect UiAffine::Bounds(const UiRect& local) const {
    // Under rotation any corner can be the outermost, so min and max alone are not enough.
    const vec2 corners[4] = {Apply(local.min), Apply({local.max.x, local.min.y}), Apply(local.max),
                             Apply({local.min.x, local.max.y})};
    UiRect bounds{corners[0], corners[0]};
    for (const vec2& corner : corners) {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    return bounds;
}

float UiAffine::SmallestStretch() const {
    // Scaling by 2 and 3 gives a = 4, b = 0, c = 9, and the root of 0.5 * (13 - 5) is 2.
    const float a = glm::dot(linear[0], linear[0]);
    const float b = glm::dot(linear[0], linear[1]);
    const float c = glm::dot(linear[1], linear[1]);
    // The root of the smaller eigenvalue of linear^T linear.
    return std::sqrt(std::max(0.5f * (a + c - std::sqrt((a - c) * (a - c) + 4.0f * b * b)), 0.0f));
}

}  // namespace jv
