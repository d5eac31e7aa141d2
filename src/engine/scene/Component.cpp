/*
 * Handles a component's enabled flag and passes activation, deactivation and destruction on to the
 * scene that owns its object. The methods here go through _object, so it must be set before they
 * are called.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace jv {

Component::~Component() = default;

Scene& Component::GetScene() const {
    return _object->GetScene();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    // Under an inactive object only the flag changes, and the scene is not told.
    if (!_object->ActiveInHierarchy()) {
        return;
    }
    if (enabled) {
        _object->GetScene().Activate(*this);
    } else {
        _object->GetScene().Deactivate(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _object->ActiveInHierarchy();
}

void Component::OnFrame() {
    _skipsFrame = true;
}

void Component::OnLateFrame() {
    _skipsLateFrame = true;
}

void Component::OnPhysicsStep() {
    _skipsPhysicsStep = true;
}

void Component::Destroy() {
    _object->GetScene().RequestDestroy(*this);
}

}  // namespace jv
