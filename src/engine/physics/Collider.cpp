/*
 * Registers colliders with their scene's physics world and marks setting changes for it to pick
 * up. Enabling adds the collider and disabling removes it; in between, its record ties it to a
 * Bullet body and to one child shape of that body's compound. Setters of size, centre or mesh
 * store the value and raise the shape version, while a changed trigger flag takes the collider out
 * of the world and back in.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/Object.h"

namespace jv {
namespace {

// Drawn in the constructor, so the numbers follow the order of creation, starting at 1.
std::uint64_t NextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

}  // namespace

Collider::Collider(ColliderKind kind, vec3 center, bool trigger)
    : _kind(kind), _center(center), _trigger(trigger), _serial(NextSerial()) {}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(GetScene())) {
        world->_impl->AddCollider(*this);
    }
}

void Collider::OnDisable() {
    if (_world) {
        _world->_impl->RemoveCollider(*this);
    }
}

void Collider::ShapeChanged() {
    // No shape is rebuilt here; the new number marks shapes made under an earlier one as out of
    // date.
    ++_shapeVersion;
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == _trigger) {
        return;
    }
    _trigger = trigger;
    // A trigger is a body of its own; a solid collider may belong to a body: register anew.
    if (PhysicsWorld* world = _world) {
        // The new flag is already stored, so the add sees it. The world is held in a local so that
        // the add does not depend on _world after the removal.
        world->_impl->RemoveCollider(*this);
        world->_impl->AddCollider(*this);
    }
}

void Collider::SetCenter(vec3 center) {
    _center = center;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return _record ? _record->rigidbody : nullptr;
}

Bounds Collider::WorldBounds() const {
    if (!_record || !_record->inBulletWorld) {
        return {};
    }
    // The collider's place in this list is used as its child index in the compound, so both must
    // keep the same order and the collider must be in the list.
    const auto& colliders = _record->colliders;
    const int index = static_cast<int>(std::find(colliders.begin(), colliders.end(), const_cast<Collider*>(this)) -
                                       colliders.begin());
    const btTransform world = _record->body->getWorldTransform() * _record->compound->getChildTransform(index);
    btVector3 min;
    btVector3 max;
    _record->compound->getChildShape(index)->getAabb(world, min, max);
    return {FromBullet(min), FromBullet(max)};
}

BoxCollider::BoxCollider(BoxColliderSettings settings)
    : Collider(ColliderKind::Box, settings.center, settings.isTrigger), _size(settings.size) {}

void BoxCollider::SetSize(vec3 size) {
    _size = size;
    ShapeChanged();
}

SphereCollider::SphereCollider(SphereColliderSettings settings)
    : Collider(ColliderKind::Sphere, settings.center, settings.isTrigger), _radius(settings.radius) {}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

CapsuleCollider::CapsuleCollider(CapsuleColliderSettings settings)
    : Collider(ColliderKind::Capsule, settings.center, settings.isTrigger),
      _radius(settings.radius),
      _height(settings.height),
      _direction(settings.direction) {}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

MeshCollider::MeshCollider(MeshColliderSettings settings)
    : Collider(ColliderKind::Mesh, vec3(0.0f), settings.isTrigger),
      _mesh(std::move(settings.mesh)),
      _convex(settings.convex) {}

void MeshCollider::SetMesh(std::shared_ptr<const MeshData> mesh) {
    _mesh = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    _convex = convex;
    ShapeChanged();
}

}  // namespace jv
