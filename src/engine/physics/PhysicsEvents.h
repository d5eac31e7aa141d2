#pragma once
// Contact and trigger callbacks.
//
// After each physics step the world compares the pairs of colliders that touch with those of the step before
// and calls, for each pair that began, went on or ended touching, Enter, Stay or Exit on both sides. A pair with
// a trigger in it is a trigger pair; a pair of solid colliders is a collision pair when at least one of them
// moves with a dynamic body. Triggers fire whatever moved the colliders: physics, tweens, clips or splines.
//
// The callbacks go to the active, enabled components of the collider's object that implement the interface,
// and, when the collider belongs to a Rigidbody on another object, to that object's as well. Pairs are
// delivered in a fixed order (by when the colliders entered the world), so the same inputs give the same
// calls. A collider that leaves the world (disabled, destroyed) ends its pairs: the side still alive hears
// Exit at the next step. Handlers may destroy, disable or move anything.

#include "engine/math/Space.h"

namespace jv {

class Collider;
class Rigidbody;

struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other collider's body, or null
    Collider* thisCollider = nullptr;  // the collider whose handler is called
    vec3 point{0.0f};                  // deepest contact, world space
    vec3 normal{0.0f};                 // unit, pointing from the other collider towards this one
    vec3 relativeVelocity{0.0f};       // other's velocity minus this one's at the contact, m/s
    float impulse = 0.0f;              // total impulse of the step's contacts, N·s
    int contactCount = 0;
};

struct ITriggerHandler {
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

struct ICollisionHandler {
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace jv
