/*
 * Implements a node of the scene tree: its place among siblings, its active state and its cached
 * world pose. The parent, or the scene's root list, owns the node through a unique_ptr, so moving
 * it means taking that pointer out and inserting it elsewhere. Pose setters change local values
 * and mark the subtree dirty; world values are recomputed when next read. Active state flows down
 * the tree, and each change reaches the scene component by component.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace jv {
namespace {

// A zero divisor gives 0 on that axis, so a parent flattened to scale 0 puts no infinity into a
// child's local scale.
vec3 SafeDivide(vec3 a, vec3 b) {
    vec3 result;
    for (int i = 0; i < 3; ++i) {
        result[i] = b[i] != 0.0f ? a[i] / b[i] : 0.0f;
    }
    return result;
}

}  // namespace

Object::Object(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {
    ++scene._objectCount;
}

Object::~Object() {
    // Children go first, then components, while this object's other members still exist.
    _children.clear();
    _components.clear();
    --_scene->_objectCount;
}

void Object::SetLayerRecursively(int layer) {
    _layer = layer;
    for (auto& child : _children) {
        child->SetLayerRecursively(layer);
    }
}

void Object::SetActive(bool active) {
    _activeSelf = active;
    // A root counts as having an active parent.
    UpdateActiveInHierarchy(_parent ? _parent->_activeInHierarchy : true);
}

void Object::UpdateActiveInHierarchy(bool parentActive) {
    const bool active = parentActive && _activeSelf && !_pendingDestroy;
    // Children depend on this node only through this flag, so an unchanged value ends the walk:
    // switching on a node under an inactive parent changes nothing below it.
    if (active == _activeInHierarchy) {
        return;
    }
    // Set before the callbacks run, so they see the new state and the loops below can notice a
    // callback that reversed it.
    _activeInHierarchy = active;
    // Indices, not iterators: callbacks may add components and children while we walk.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (_activeInHierarchy != active) {
            return;  // a callback switched us back; that call has done the rest
        }
        Component& component = *_components[i];
        if (active) {
            _scene->Activate(component);
        } else {
            _scene->Deactivate(component);
        }
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_activeInHierarchy != active) {
            return;
        }
        _children[i]->UpdateActiveInHierarchy(active);
    }
}

// The caller must store the returned pointer, or the object is destroyed. _parent is left
// unchanged, and the object must be in its sibling list, since the search result is used
// unchecked.
std::unique_ptr<Object> Object::DetachFromParent() {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& each) { return each.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (parent == _parent) {
        return;
    }
    // A cycle would cut the subtree off from the roots and make it own itself.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("Cannot make '{}' a child of its own descendant '{}'", _name, parent->_name);
        return;
    }
    // Read before the move, because these values depend on the old parent.
    const vec3 worldPosition = Position();
    const quat worldRotation = Rotation();
    const vec3 worldScale = LossyScale();

    std::unique_ptr<Object> self = DetachFromParent();
    _parent = parent;
    (parent ? parent->_children : _scene->_roots).push_back(std::move(self));

    if (keepWorldPose) {
        // Re-expresses the old world pose in the new parent's space: world scale 1 under a parent
        // of scale 2 becomes local 0.5. Without keepWorldPose the local values stay, and the
        // object shifts with its new parent.
        _localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        _localRotation = parent ? glm::normalize(glm::inverse(parent->Rotation()) * worldRotation) : worldRotation;
        _localScale = parent ? SafeDivide(worldScale, parent->LossyScale()) : worldScale;
    }
    MarkPoseDirty();
    // Comes last, so callbacks find the new parent and pose in place.
    UpdateActiveInHierarchy(parent ? parent->_activeInHierarchy : true);
}

int Object::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    // Detached first, so the index counts the remaining siblings: in A B C D, moving A to 2 gives
    // B C A D.
    std::unique_ptr<Object> self = DetachFromParent();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(self));
}

void Object::SetAsLastSibling() {
    const auto& siblings = _parent ? _parent->_children : _scene->_roots;
    // One more than the last valid place once this object is detached; SetSiblingIndex clamps it.
    SetSiblingIndex(static_cast<int>(siblings.size()));
}

// Walks down one path segment at a time, so "Arm/Hand" is a child Hand of a child Arm. An empty
// path returns this object. The first child with a matching name is taken and there is no going
// back, so a second Arm is not searched.
Object* Object::Find(std::string_view path) const {
    const Object* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& child : current->_children) {
            if (child->_name == name) {
                next = child.get();
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(current);
}

// An object does not count as its own child.
bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* object = _parent; object; object = object->_parent) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

Object& Object::AddChild(std::string name) {
    return _scene->CreateObject(std::move(name), this);
}

void Object::SetLocalPosition(vec3 position) {
    _localPosition = position;
    MarkPoseDirty();
}

void Object::SetLocalRotation(quat rotation) {
    _localRotation = glm::normalize(rotation);
    MarkPoseDirty();
}

void Object::SetLocalScale(vec3 scale) {
    _localScale = scale;
    MarkPoseDirty();
}

void Object::SetLocalPose(vec3 position, quat rotation) {
    _localPosition = position;
    _localRotation = glm::normalize(rotation);
    MarkPoseDirty();
}

void Object::MarkPoseDirty() {
    ++_poseVersion;
    // Set before _worldDirty is looked at, because Rotation() clears only its own flag: a rotation
    // can be fresh while the matrix is still dirty.
    _rotationDirty = true;
    if (_worldDirty) {
        // Invariant: below a dirty object everything is dirty already; versions still move on.
        for (auto& child : _children) {
            child->MarkPoseDirty();
        }
        return;
    }
    _worldDirty = true;
    for (auto& child : _children) {
        child->MarkPoseDirty();
    }
}

// Recomputes through the dirty ancestors and stops at the first clean one. The reference is to the
// cache, so its contents change when the matrix is recomputed after a later pose change.
const mat4& Object::WorldMatrix() const {
    if (_worldDirty) {
        const mat4 local = ComposeTransform(_localPosition, _localRotation, _localScale);
        _world = _parent ? _parent->WorldMatrix() * local : local;
        _worldDirty = false;
    }
    return _world;
}

std::uint64_t Object::PoseVersion() const {
    // Refreshes the matrix first, so the cached one belongs to the version returned. The number
    // also rises when a setter is given the value already held.
    WorldMatrix();
    return _poseVersion;
}

// Kept like the world matrix: bodies, cameras and interface elements ask for it many times a frame, and each
// fresh answer walked every parent.
quat Object::Rotation() const {
    if (_rotationDirty) {
        // Built from rotations alone, so scale along the chain does not affect it.
        _worldRotation = _parent ? glm::normalize(_parent->Rotation() * _localRotation) : _localRotation;
        _rotationDirty = false;
    }
    return _worldRotation;
}

vec3 Object::LossyScale() const {
    const mat4& world = WorldMatrix();
    // The length of each matrix column is that axis's scale, but a length is never negative, so
    // mirroring has to be recovered separately.
    const vec3 scale(glm::length(vec3(world[0])), glm::length(vec3(world[1])), glm::length(vec3(world[2])));
    // A mirrored axis keeps its sign: multiply the signs of the local scales along the chain.
    vec3 sign(1.0f);
    for (const Object* object = this; object; object = object->_parent) {
        for (int i = 0; i < 3; ++i) {
            // Two mirrored levels cancel: -1 on both parent and child gives +1.
            sign[i] *= object->_localScale[i] < 0.0f ? -1.0f : 1.0f;
        }
    }
    return scale * sign;
}

void Object::SetPosition(vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(quat rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Object::LookAt(vec3 target, vec3 up) {
    SetRotation(LookRotation(target - Position(), up));
}

void Object::Attach(std::unique_ptr<Component> component) {
    // Must be set before Activate, since the component reaches its object and scene through this
    // pointer.
    component->_object = this;
    // Taken before the move empties the unique_ptr; it stays valid if the list later grows, since
    // only the pointers move.
    Component& attached = *component;
    _components.push_back(std::move(component));
    if (_activeInHierarchy) {
        _scene->Activate(attached);
    }
}

// The nearest object with a scope of its own wins, starting with this one.
ScopeId Object::Scope() const {
    for (const Object* object = this; object; object = object->_parent) {
        if (object->_scope != kGlobalScope) {
            return object->_scope;
        }
    }
    return kGlobalScope;
}

void Object::Destroy() {
    _scene->RequestDestroy(*this);
}

}  // namespace jv
