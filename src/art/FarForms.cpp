#include "art/FarForms.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// Metres on the ground (height left out) from `eye` to `centre`, given in the renderer's object's space.
float GroundDistance(const jv::MeshRenderer& renderer, glm::vec3 centre, glm::vec3 eye) {
    const glm::vec3 at = renderer.GetObject().TransformPoint(centre);
    return glm::distance(glm::vec2(at.x, at.z), glm::vec2(eye.x, eye.z));
}

float DistanceOf(const FarForms::Form& form, glm::vec3 eye) {
    if (form.distance == FarForms::Distance::OnGround) {
        return GroundDistance(*form.renderer, form.centre, eye);
    }
    return DistanceToMesh(*form.renderer, eye);
}

}  // namespace

float FarFormFrom(const jv::Camera& camera) {
    const float halfView = glm::radians(camera.settings.fieldOfView) * 0.5f;
    const float pixelsPerRadian = kLookPictureHeight * 0.5f / std::tan(halfView);
    return kFarBevel * pixelsPerRadian;
}

// How far the camera can move before the form may change: neither distance measure changes by more than
// the camera moves.
float FarForms::Slack(const Form& form, float distance, float from) {
    float slack = std::numeric_limits<float>::max();
    if (form.far) {
        slack = std::min(slack, std::abs(distance - from));
    }
    if (form.hiddenFrom > 0.0f) {
        slack = std::min(slack, std::abs(distance - form.hiddenFrom));
    }
    return slack;
}

void FarForms::Choose(const jv::Camera& camera) {
    const float farFrom = FarFormFrom(camera);
    const glm::vec3 eye = camera.GetObject().Position();
    for (std::size_t i = 0; i < _forms.size(); ++i) {
        Form& form = _forms[i];
        if (!form.renderer || !form.near) {
            continue;
        }
        const float from = form.from > 0.0f ? form.from : farFrom;
        Check& check = _checks[i];
        const bool unchanged =
            form.still && check.slack > 0.0f && check.from == from && glm::distance(eye, check.eye) < check.slack;
        if (unchanged) {
            continue;
        }
        const float distance = DistanceOf(form, eye);
        check = {.eye = eye, .slack = Slack(form, distance, from), .from = from};
        const bool far = form.far && distance >= from;
        const SharedMesh& wanted = far ? form.far : form.near;
        if (form.renderer->mesh != wanted) {
            form.renderer->mesh = wanted;
        }
        // Only a form that hides touches the renderer's switch, which is its owner's otherwise.
        if (form.hiddenFrom > 0.0f && form.renderer->Enabled() != (distance < form.hiddenFrom)) {
            form.renderer->SetEnabled(distance < form.hiddenFrom);
        }
    }
}

void FarForms::OnLateFrame() {
    if (const jv::Camera* camera = _camera ? _camera : jv::Camera::Main()) {
        Choose(*camera);
    }
}

}  // namespace art
