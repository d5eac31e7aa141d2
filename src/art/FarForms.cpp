#include "art/FarForms.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

namespace art {
namespace {

// Metres from `point` (world) to the nearest point of the renderer's mesh bounds.
float DistanceToMesh(const jv::MeshRenderer& renderer, glm::vec3 point) {
    const jv::Bounds bounds = renderer.mesh->LocalBounds().Transformed(renderer.GetObject().WorldMatrix());
    const glm::vec3 nearest = glm::clamp(point, bounds.min, bounds.max);
    return glm::distance(point, nearest);
}

}  // namespace

float FarFormFrom(const jv::Camera& camera) {
    const float halfView = glm::radians(camera.settings.fieldOfView) * 0.5f;
    const float pixelsPerRadian = kLookPictureHeight * 0.5f / std::tan(halfView);
    return kFarBevel * pixelsPerRadian;
}

void FarForms::Choose(const jv::Camera& camera) {
    const float farFrom = FarFormFrom(camera);
    const glm::vec3 eye = camera.GetObject().Position();
    for (Form& form : _forms) {
        if (!form.renderer || !form.near || !form.far) {
            continue;
        }
        const float from = form.from > 0.0f ? form.from : farFrom;
        const bool far = DistanceToMesh(*form.renderer, eye) >= from;
        const SharedMesh& wanted = far ? form.far : form.near;
        if (form.renderer->mesh != wanted) {
            form.renderer->mesh = wanted;
        }
    }
}

void FarForms::OnLateFrame() {
    if (const jv::Camera* camera = _camera ? _camera : jv::Camera::Main()) {
        Choose(*camera);
    }
}

}  // namespace art
