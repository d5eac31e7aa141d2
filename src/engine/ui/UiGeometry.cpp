#include "engine/ui/UiGeometry.h"

namespace jv {

UiAffine UiAffine::Inverse() const {
    const float determinant = glm::determinant(linear);
    if (std::abs(determinant) < 1e-12f) {
        // A zero scale collapses the rectangle: nothing maps back into it.
        return {glm::mat2(0.0f), vec2(1e9f)};
    }
    const glm::mat2 inverse = glm::inverse(linear);
    return {inverse, -(inverse * offset)};
}

UiRect UiAffine::Bounds(const UiRect& local) const {
    const vec2 corners[4] = {Apply(local.min), Apply({local.max.x, local.min.y}), Apply(local.max),
                             Apply({local.min.x, local.max.y})};
    UiRect bounds{corners[0], corners[0]};
    for (const vec2& corner : corners) {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    return bounds;
}

}  // namespace jv
