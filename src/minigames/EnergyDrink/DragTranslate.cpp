#include "minigames/EnergyDrink/DragTranslate.h"

#include <glm/glm.hpp>

#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts {

void DragTranslate::SetDragEnabled(bool enabled) {
    _dragEnabled = enabled;
    _tracking = false;
    _moving = false;
    _goal = GetObject().Position();
}

void DragTranslate::OnBeginDrag(jv::PointerEvent& event) {
    _tracking = false;
    OnDrag(event);
}

// The plane is taken where the object stands when the drag takes hold: at the first move once it is on.
void DragTranslate::OnDrag(jv::PointerEvent& event) {
    if (!_dragEnabled) {
        return;
    }
    if (!_tracking) {
        _planeOrigin = GetObject().Position();
        _tracking = true;
    }
    jv::vec3 point;
    if (!PlanePoint(event.position, point)) {
        return;
    }
    _goal = Clamp(point);
    _moving = true;
}

// A release leaves the object where it stands: whatever takes over from the finger moves it from there.
void DragTranslate::OnEndDrag(jv::PointerEvent&) {
    _tracking = false;
    _moving = false;
}

void DragTranslate::OnFrame() {
    if (!_dragEnabled || !_moving) {
        return;
    }
    jv::Object& self = GetObject();
    const jv::vec3 gap = _goal - self.Position();
    const float length = glm::length(gap);
    if (length <= _settings.maxStep) {
        self.SetPosition(_goal);
        _moving = false;
        return;
    }
    self.SetPosition(self.Position() + gap * (_settings.maxStep / length));
}

bool DragTranslate::PlanePoint(jv::vec2 screen, jv::vec3& point) const {
    const jv::Camera* camera = _settings.camera;
    if (!camera) {
        return false;
    }
    const jv::Ray ray = camera->ScreenPointToRay(screen);
    const float facing = glm::dot(ray.direction, _settings.planeNormal);
    if (glm::abs(facing) < 1e-4f) {
        return false;
    }
    const float distance = glm::dot(_planeOrigin - ray.origin, _settings.planeNormal) / facing;
    if (distance < 0.0f) {
        return false;
    }
    point = ray.At(distance);
    return true;
}

jv::vec3 DragTranslate::Clamp(jv::vec3 point) const {
    return glm::clamp(point, _settings.boundsMin, _settings.boundsMax);
}

}  // namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts
