#pragma once
// Small value types of the interface layer: axis-aligned rectangles, 2D affine transforms and colours.
//
// Interface space is the screen's game pixels (engine/base/Screen.h): origin bottom left, y up.
// Colours are straight (not premultiplied) RGBA in 0..1, stored as they should appear.

#include <algorithm>
#include <cstdint>

#include "engine/math/Space.h"

namespace jv {

struct UiRect {
    vec2 min{0.0f};
    vec2 max{0.0f};

    vec2 Size() const { return max - min; }
    vec2 Centre() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    UiRect Intersect(const UiRect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    static UiRect FromCentre(vec2 centre, vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    static UiRect Everything() { return {vec2(-1e9f), vec2(1e9f)}; }
};

// x' = linear * x + offset.
struct UiAffine {
    glm::mat2 linear{1.0f};
    vec2 offset{0.0f};

    vec2 Apply(vec2 point) const { return linear * point + offset; }
    UiAffine Then(const UiAffine& inner) const { return {linear * inner.linear, linear * inner.offset + offset}; }
    UiAffine Inverse() const;
    // Bounding box of a local rectangle after the transform.
    UiRect Bounds(const UiRect& local) const;
    // The least the transform stretches any direction by (the smaller singular value of `linear`).
    float SmallestStretch() const;
};

using Colour = vec4;

// 0xRRGGBB with an alpha of 0..1.
constexpr Colour Rgb(std::uint32_t hex, float alpha = 1.0f) {
    return Colour(static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
                  static_cast<float>(hex & 0xFF) / 255.0f, alpha);
}

inline Colour WithAlpha(Colour colour, float alpha) {
    return Colour(vec3(colour), alpha);
}

}  // namespace jv
