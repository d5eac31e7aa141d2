#pragma once
// Joints between the Rigidbody of their own object and a connected body (or the world when there is none).
//
// The anchor is a point in the joint object's local space; axes are directions in that space. The joint
// takes the bodies' poses at the moment it is made as its rest pose: a hinge's angle is 0 there. It is made
// once both bodies are in the world, and made again if one of them leaves and comes back. Jointed bodies do
// not collide with each other unless `enableCollision` is set. Angles are degrees.

#include "engine/base/Lifetime.h"
#include "engine/math/Space.h"
#include "engine/scene/Component.h"

namespace jv {

class Rigidbody;
class PhysicsWorld;
struct PhysicsJointRecord;

enum class JointKind { Hinge, Fixed, Cone };

struct JointLimits {
    bool enabled = false;
    float min = 0.0f;  // degrees
    float max = 0.0f;  // degrees
    // The solver's limits act from the step after they are passed and then push back over a few steps, so
    // a hard knock can carry a light body far through them. A hard limit is held after every step: a body
    // turned more than 0.3° past it is turned back to that about the anchor and loses the spin that would
    // carry it on.
    bool hard = false;
};

struct JointMotor {
    bool enabled = false;
    float targetVelocity = 0.0f;  // degrees a second about the axis
    float force = 0.0f;           // N·m, the most the motor may apply
};

struct HingeJointSettings {
    Rigidbody* connectedBody = nullptr;  // null: hinged to the world
    vec3 anchor{0.0f};                   // local point, metres
    vec3 axis{1.0f, 0.0f, 0.0f};         // local direction
    JointLimits limits;
    JointMotor motor;
    bool enableCollision = false;
};

struct FixedJointSettings {
    Rigidbody* connectedBody = nullptr;  // null: fixed to the world
    bool enableCollision = false;
};

// A ball-and-socket joint whose swing about the twist axis stays inside a cone: a rag doll's limbs.
struct ConeJointSettings {
    Rigidbody* connectedBody = nullptr;
    vec3 anchor{0.0f};            // local point, metres
    vec3 axis{1.0f, 0.0f, 0.0f};  // local twist axis
    float swingLimit1 = 45.0f;    // degrees, each side, about the first axis across the twist axis
    float swingLimit2 = 45.0f;    // degrees, each side, about the second
    float twistLimit = 20.0f;     // degrees, each side, about the twist axis
    bool enableCollision = false;
};

class Joint : public Component {
public:
    JointKind Kind() const { return _kind; }
    Rigidbody* ConnectedBody() const { return _connected.Get(); }
    bool EnableCollision() const { return _enableCollision; }
    vec3 Anchor() const { return _anchor; }
    vec3 Axis() const { return _axis; }
    // Whether the joint holds its bodies now.
    bool Built() const;

protected:
    Joint(JointKind kind, Rigidbody* connected, vec3 anchor, vec3 axis, bool enableCollision);
    void OnEnable() override;
    void OnDisable() override;
    PhysicsJointRecord* Record() const;  // null while not built
    void SettingsChanged();

private:
    friend struct PhysicsWorldImpl;

    JointKind _kind;
    Ref<Rigidbody> _connected;
    vec3 _anchor;
    vec3 _axis;
    bool _enableCollision;
    PhysicsWorld* _world = nullptr;
};

class HingeJoint : public Joint {
public:
    explicit HingeJoint(HingeJointSettings settings = {});
    const JointLimits& Limits() const { return _limits; }
    const JointMotor& Motor() const { return _motor; }
    void SetLimits(JointLimits limits);
    void SetMotor(JointMotor motor);
    // Degrees from the rest pose about the axis; 0 while not built.
    float Angle() const;

private:
    friend struct PhysicsWorldImpl;
    JointLimits _limits;
    JointMotor _motor;
};

class FixedJoint : public Joint {
public:
    explicit FixedJoint(FixedJointSettings settings = {});
};

class ConeJoint : public Joint {
public:
    explicit ConeJoint(ConeJointSettings settings = {});
    float SwingLimit1() const { return _swing1; }
    float SwingLimit2() const { return _swing2; }
    float TwistLimit() const { return _twist; }

private:
    float _swing1;
    float _swing2;
    float _twist;
};

}  // namespace jv
