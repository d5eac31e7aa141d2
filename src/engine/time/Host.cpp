/*
 * Ties a timed callback to its owner and, if there is one, its scene object, whose pointer is used
 * only while the object's life lasts.
 */
#include "engine/time/Host.h"

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace jv {

Host::Host(const jv::Owner& owner, ScopeId scope) : _owner(owner.Life()), _scope(scope) {}

Host::Host(Object& object) : _owner(object.Life()), _object(&object), _objectLife(object.Life()) {}

Host::Host(Component& component)
    : _owner(component.Life()), _object(&component.GetObject()), _objectLife(component.GetObject().Life()) {}

ScopeId Host::Scope() const {
    const Object* object = GetObject();
    return object ? object->Scope() : _scope;
}

Object* Host::GetObject() const {
    return _objectLife.IsAlive() ? _object : nullptr;
}

bool Host::IsOn(const Object& object) const {
    // The address alone is not enough, since a new object may reuse the memory of an ended one.
    return _object == &object && _objectLife == object.Life();
}

}  // namespace jv
