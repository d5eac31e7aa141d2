#pragma once
// Renderer-internal math that needs no graphics context.

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace jv {

struct DrawItem;

struct CameraFrame {
    glm::mat4 viewProjection{1.0f};
    glm::mat4 inverseViewProjection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    bool mirrored = false;  // the projection flips handedness: front faces wind the other way
};

CameraFrame MakeCameraFrame(const glm::mat4& view, const glm::mat4& projection);

// The world box of a draw: skinned meshes get room for their poses, bent ones for their drop.
Bounds WorldBounds(const DrawItem& item, glm::vec3 cameraPosition, float bend);

// True when a draw's matrices would put NaN or infinity into the picture.
bool FiniteMatrix(const glm::mat4& m);

}  // namespace jv
