/*
 * Keeps a body's settings on the component and passes changes on to the Bullet body while one
 * exists. Setters store the value first, then push it through ApplySettings, so a value set before
 * enabling is kept. _world and _record start null and are not assigned here, so methods that touch
 * the Bullet body test _record first. Position and rotation go through the object's transform
 * instead.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/Object.h"

namespace jv {

Rigidbody::Rigidbody(RigidbodySettings settings) : _settings(settings) {}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(GetScene())) {
        world->_impl->AddRigidbody(*this);
    }
}

// _world is still null if no world took the body in, and then there is nothing to remove.
void Rigidbody::OnDisable() {
    if (_world) {
        _world->_impl->RemoveRigidbody(*this);
    }
}

void Rigidbody::ApplySettings() {
    if (_record) {
        _world->_impl->ApplyRigidbodySettings(*_record);
        // Bullet does not integrate a sleeping body, so new settings would show no effect until
        // something else woke it.
        _record->body->activate(true);
    }
}

void Rigidbody::SetMass(float kilograms) {
    _settings.mass = kilograms;
    ApplySettings();
}

void Rigidbody::SetDrag(float drag) {
    _settings.drag = drag;
    ApplySettings();
}

void Rigidbody::SetAngularDrag(float drag) {
    _settings.angularDrag = drag;
    ApplySettings();
}

// Rebuilds the body rather than calling ApplySettings. An unchanged value returns early and spares
// that work.
void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == _settings.isKinematic) {
        return;
    }
    _settings.isKinematic = kinematic;
    if (_record) {
        // Start from where the object stands now; a concave mesh may need its hull.
        _record->poseVersion = 0;
        _world->_impl->SyncPose(*_record);
        _world->_impl->RebuildBody(*_record);
    }
}

void Rigidbody::SetUseGravity(bool use) {
    _settings.useGravity = use;
    ApplySettings();
}

void Rigidbody::SetGravityScale(float scale) {
    _settings.gravityScale = scale;
    ApplySettings();
}

void Rigidbody::SetConstraints(std::uint32_t constraints) {
    _settings.constraints = constraints;
    ApplySettings();
}

void Rigidbody::SetFriction(float friction) {
    _settings.friction = friction;
    ApplySettings();
}

void Rigidbody::SetBounciness(float bounciness) {
    _settings.bounciness = bounciness;
    ApplySettings();
}

vec3 Rigidbody::Velocity() const {
    if (!_record) {
        return vec3(0.0f);
    }
    // While frozen, the velocity is held in the record, so reads and writes go there and not to
    // the Bullet body.
    return _record->frozen ? _record->frozenVelocity : FromBullet(_record->body->getLinearVelocity());
}

void Rigidbody::SetVelocity(vec3 metresPerSecond) {
    if (!_record || _settings.isKinematic) {
        return;
    }
    if (_record->frozen) {
        _record->frozenVelocity = metresPerSecond;
        return;
    }
    // The linear factor multiplies each axis: with a factor of (1, 0, 1), a velocity of (3, 5, 2)
    // becomes (3, 0, 2).
    _record->body->setLinearVelocity(ToBullet(metresPerSecond) * _record->body->getLinearFactor());
    _record->body->activate(true);
}

vec3 Rigidbody::AngularVelocity() const {
    if (!_record) {
        return vec3(0.0f);
    }
    return _record->frozen ? _record->frozenAngularVelocity : FromBullet(_record->body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(vec3 radiansPerSecond) {
    if (!_record || _settings.isKinematic) {
        return;
    }
    if (_record->frozen) {
        _record->frozenAngularVelocity = radiansPerSecond;
        return;
    }
    _record->body->setAngularVelocity(ToBullet(radiansPerSecond) * _record->body->getAngularFactor());
    _record->body->activate(true);
}

void Rigidbody::AddForce(vec3 force, ForceMode mode) {
    // The call is dropped, not queued for later, when the body is not in a world or not dynamic.
    if (!_record || !_record->Dynamic()) {
        return;
    }
    btRigidBody& body = *_record->body;
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(ToBullet(force));
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass again: 3 m/s² on 4 kg is applied as 12 N and gives 3
            // m/s².
            body.applyCentralForce(ToBullet(force * _settings.mass));
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(ToBullet(force));
            break;
        case ForceMode::VelocityChange:
            body.setLinearVelocity(body.getLinearVelocity() + ToBullet(force) * body.getLinearFactor());
            break;
    }
    body.activate(true);
}

void Rigidbody::AddRelativeForce(vec3 localForce, ForceMode mode) {
    // Turns the vector from the object's axes to world axes; AddForce does the checks.
    AddForce(GetObject().Rotation() * localForce, mode);
}

void Rigidbody::AddForceAtPosition(vec3 force, vec3 worldPoint, ForceMode mode) {
    if (!_record || !_record->Dynamic()) {
        return;
    }
    btRigidBody& body = *_record->body;
    // Bullet wants the offset from the centre of mass, which is the object's origin, not a world
    // point.
    const btVector3 arm = ToBullet(worldPoint - GetObject().Position());
    // Multiplying by the mass cancels Bullet's division for the linear part only; the spin still
    // depends on the inertia. A change of 2 m/s on 3 kg becomes an impulse of 6 N·s.
    const float mass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange ? _settings.mass : 1.0f;
    const btVector3 scaled = ToBullet(force * mass);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body.applyForce(scaled, arm);
    } else {
        body.applyImpulse(scaled, arm);
    }
    body.activate(true);
}

void Rigidbody::AddTorque(vec3 torque, ForceMode mode) {
    if (!_record || !_record->Dynamic()) {
        return;
    }
    btRigidBody& body = *_record->body;
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(ToBullet(torque));
            break;
        case ForceMode::Acceleration: {
            // Angular acceleration whatever the inertia: torque = I × alpha, in the body's principal axes.
            const btMatrix3x3& basis = body.getWorldTransform().getBasis();
            // The vector product is per axis. For an unrotated body with inertia (2, 4, 1), an
            // acceleration of (0, 3, 0) gives a torque of (0, 12, 0).
            const btVector3 local = basis.transpose() * ToBullet(torque) * body.getLocalInertia();
            body.applyTorque(basis * local);
            break;
        }
        case ForceMode::Impulse:
            body.applyTorqueImpulse(ToBullet(torque));
            break;
        case ForceMode::VelocityChange:
            // Adds to the spin directly, so the inertia plays no part; the angular factor still
            // scales each axis.
            body.setAngularVelocity(body.getAngularVelocity() + ToBullet(torque) * body.getAngularFactor());
            break;
    }
    body.activate(true);
}

bool Rigidbody::IsSleeping() const {
    // False without a record, and for a body that is outside the Bullet world or not dynamic,
    // whatever its activation state.
    return _record && _record->inBulletWorld && _record->Dynamic() && !_record->body->isActive();
}

// Moves only the transform; the body takes the new pose at the next sync, in a step or a query.
void Rigidbody::MovePosition(vec3 position) {
    GetObject().SetPosition(position);
}

void Rigidbody::MoveRotation(quat rotation) {
    GetObject().SetRotation(rotation);
}

}  // namespace jv
