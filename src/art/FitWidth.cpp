/*
 * Sets a camera's vertical field of view from its screen's aspect, starting each time from the
 * recorded framed value, so that repeated fits do not build up.
 */
#include "art/FitWidth.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

namespace art {
namespace {

std::vector<FitWidth*>& Active() {
    static std::vector<FitWidth*> active;
    return active;
}

}  // namespace

float FitWidth::FieldOfView(float framedDegrees, float aspect) {
    if (aspect <= 0.0f || aspect >= kFramedAspect) {
        return framedDegrees;
    }
    // At 9:21 the half-angle's tangent grows by 1.3125, so 50 degrees becomes about 63.
    const float halfTan = std::tan(glm::radians(framedDegrees) * 0.5f) * kFramedAspect / aspect;
    return glm::degrees(2.0f * std::atan(halfTan));
}

void FitWidth::FitAll() {
    for (FitWidth* fit : Active()) {
        fit->Fit();
    }
}

void FitWidth::OnEnable() {
    _camera = GetObject().Get<jv::Camera>();
    // Recorded only once, or enabling again would take an already widened field as the framed one.
    if (_camera && _framedDegrees <= 0.0f) {
        _framedDegrees = _camera->settings.fieldOfView;
    }
    Active().push_back(this);
    Fit();
}

void FitWidth::OnDisable() {
    std::erase(Active(), this);
}

void FitWidth::OnLateFrame() {
    Fit();
}

void FitWidth::Fit() {
    if (!_camera) {
        return;
    }
    _camera->settings.fieldOfView = FieldOfView(_framedDegrees, _camera->Aspect());
}

}  // namespace art
