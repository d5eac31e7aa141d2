#pragma once
// A rigid body: makes its object's colliders (its own and those of descendants without a body of their own)
// one body of the physics world.
//
// Dynamic bodies are moved by the world and write their pose back to the object after each step; moving
// the object's transform meanwhile teleports the body and keeps its velocity. Kinematic bodies follow their
// transform and push dynamic ones with the velocity of that motion. A body in a paused scope stands still
// and resumes with the velocity it had.
//
// Forces and torques added between steps act in the next step; impulses and velocity changes act at once.
// Velocities are in m/s and rad/s, world space. The centre of mass is the object's origin.

#include <cstdint>

#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace jv {

class PhysicsWorld;
struct PhysicsBodyRecord;

enum class ForceMode {
    Force,           // N, over the step, scaled by the inverse mass
    Acceleration,    // m/s², over the step, whatever the mass
    Impulse,         // N·s, at once, scaled by the inverse mass
    VelocityChange,  // m/s, at once, whatever the mass
};

// Locks, one bit an axis; a locked axis neither moves (position) nor turns (rotation) under physics.
enum RigidbodyConstraints : std::uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 0,
    kFreezePositionY = 1u << 1,
    kFreezePositionZ = 1u << 2,
    kFreezeRotationX = 1u << 3,
    kFreezeRotationY = 1u << 4,
    kFreezeRotationZ = 1u << 5,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

struct RigidbodySettings {
    float mass = 1.0f;                        // kg
    float drag = 0.0f;                        // 1/s: velocity falls by 1 / (1 + drag × dt) a step
    float angularDrag = 0.05f;                // 1/s, as drag
    bool isKinematic = false;                 // follows its transform; moved by nothing else
    bool useGravity = true;                   // the world's gravity applies
    float gravityScale = 1.0f;                // multiplies the world's gravity for this body
    std::uint32_t constraints = kFreezeNone;  // RigidbodyConstraints bits
    float friction = 0.6f;                    // 0..1, combined by product with the other body's
    float bounciness = 0.0f;                  // 0..1 restitution
};

class Rigidbody : public Component {
public:
    explicit Rigidbody(RigidbodySettings settings = {});

    const RigidbodySettings& Settings() const { return _settings; }
    float Mass() const { return _settings.mass; }
    void SetMass(float kilograms);
    void SetDrag(float drag);
    void SetAngularDrag(float drag);
    bool IsKinematic() const { return _settings.isKinematic; }
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return _settings.useGravity; }
    void SetUseGravity(bool use);
    void SetGravityScale(float scale);
    void SetConstraints(std::uint32_t constraints);
    void SetFriction(float friction);
    void SetBounciness(float bounciness);

    vec3 Velocity() const;
    void SetVelocity(vec3 metresPerSecond);
    vec3 AngularVelocity() const;
    void SetAngularVelocity(vec3 radiansPerSecond);

    void AddForce(vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(vec3 localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(vec3 force, vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(vec3 torque, ForceMode mode = ForceMode::Force);

    // Kinematic bodies: where the body is to be at the next step (the object's transform moves there now).
    void MovePosition(vec3 position);
    void MoveRotation(quat rotation);

    bool InWorld() const { return _record != nullptr; }
    // Whether the world has let the body fall asleep: it and what it touches lay still for two seconds
    // (under 0.8 m/s and 1 rad/s), on colliders at rest or on other sleeping bodies. It stands still, costs
    // the step nothing and wakes when moved, pushed or given a velocity or settings, when a body hits it, or
    // when something it lies on moves, changes or goes. Kinematic bodies and triggers never sleep.
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;

    void ApplySettings();

    RigidbodySettings _settings;
    PhysicsWorld* _world = nullptr;
    PhysicsBodyRecord* _record = nullptr;
};

// Forces applied to the Rigidbody of the same object at every step while enabled.
class ConstantForce : public Component {
public:
    vec3 force{0.0f};           // N, world space
    vec3 relativeForce{0.0f};   // N, the body's own axes
    vec3 torque{0.0f};          // N·m, world space
    vec3 relativeTorque{0.0f};  // N·m, the body's own axes

    // How many are enabled, in every scene: while there are none, steps do not look for them.
    static int EnabledCount() { return _enabledCount; }

protected:
    void OnEnable() override { ++_enabledCount; }
    void OnDisable() override { --_enabledCount; }

private:
    static inline int _enabledCount = 0;
};

}  // namespace jv
