#pragma once
// How one draw is shaded. A plain value: the scene glue copies it into every draw item.
//
// The light model is the look's: vertex colour times tint is the albedo, the vertex gloss drives
// glint and rim. Opaque draws are lit per vertex unless perPixelLight is set (glossy props that
// are seen up close); unlit draws show their albedo, plus emission, under fog only.

#include <glm/glm.hpp>

namespace jv {

struct Material {
    glm::vec4 tint{1.0f};        // multiplies the vertex colour, rgb 0..1, alpha 0..1
    glm::vec3 emission{0.0f};    // added after lighting, rgb 0..1 (may exceed 1 for glow)
    bool transparent = false;    // alpha-blended, drawn after the sky, back to front
    bool unlit = false;          // albedo + emission only; no sun, no shadow
    bool doubleSided = false;    // no back-face culling, also in the shadow maps
    bool castsShadow = true;     // drawn into the shadow maps
    bool receivesShadow = true;  // darkened by the shadow maps
    bool perPixelLight = false;  // light per fragment: glossy props near the camera
    bool softShadow = false;     // ground: four rotated taps in the near map, smaller normal offset
    bool bend = false;           // far scenery: vertices drop with squared ground distance
    bool fog = true;             // false for sky decorations such as clouds
    bool shadowOnly = false;     // drawn into the shadow maps only, never by a camera

    bool operator==(const Material& other) const {
        return tint == other.tint && emission == other.emission && transparent == other.transparent &&
               unlit == other.unlit && doubleSided == other.doubleSided && castsShadow == other.castsShadow &&
               receivesShadow == other.receivesShadow && perPixelLight == other.perPixelLight &&
               softShadow == other.softShadow && bend == other.bend && fog == other.fog &&
               shadowOnly == other.shadowOnly;
    }
};

}  // namespace jv
