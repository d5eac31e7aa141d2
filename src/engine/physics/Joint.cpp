/*
 * Ties joint components to Bullet constraints. Enabling a joint gives it a record in the physics
 * world, and the constraint is built at once if its bodies are in the Bullet world, or by a later
 * BuildJoints if they are not. A record therefore outlives its constraint: UnbuildJointsOf drops
 * the constraint when a body goes, and the joint waits to be built again. Hinge settings are
 * pushed into a built constraint by ApplyHinge, and HoldHardLimits corrects the poses of hinges
 * whose hard limit was passed.
 */
#include "engine/physics/Joint.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>
#include <glm/gtx/quaternion.hpp>

#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/Object.h"

namespace jv {
namespace {

// The joint's frame in the world: at the anchor, turned so that `frameAxis` (local to the frame) lies
// along the joint's axis.
btTransform JointFrame(const Joint& joint, vec3 frameAxis) {
    const Object& object = joint.GetObject();
    // A zero axis falls back to the object's right in world space, since LookRotation needs a
    // direction.
    const vec3 axis = SafeNormalize(object.TransformDirection(joint.Axis()), kRight);
    // Read right to left: frameAxis is first turned onto +Z, then LookRotation carries +Z onto the
    // joint's axis. For a hinge the first turn is the identity.
    const quat toForward = glm::rotation(frameAxis, kForward);
    return ToBullet(object.TransformPoint(joint.Anchor()), LookRotation(axis) * toForward);
}

std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint& joint, btRigidBody& a, btRigidBody* b) {
    // Each frame is the joint's world frame seen from a body, inverse(body pose) * world, so the
    // poses at the moment of building become the joint's rest pose. Without a second body the
    // joint holds to the world.
    switch (joint.Kind()) {
        case JointKind::Hinge: {
            // The library turns hinges about the frame's Z axis.
            const btTransform world = JointFrame(joint, kForward);
            const btTransform inA = a.getWorldTransform().inverse() * world;
            if (!b) {
                return std::make_unique<btHingeConstraint>(a, inA);
            }
            return std::make_unique<btHingeConstraint>(a, *b, inA, b->getWorldTransform().inverse() * world);
        }
        case JointKind::Fixed: {
            const btTransform& world = a.getWorldTransform();
            // This constraint takes two bodies, so the library's shared fixed body stands for the
            // world, and the frame in it is the world pose itself.
            btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
            const btTransform inB = b ? b->getWorldTransform().inverse() * world : world;
            return std::make_unique<btFixedConstraint>(a, other, btTransform::getIdentity(), inB);
        }
        case JointKind::Cone: {
            // The library twists about the frame's X axis.
            const btTransform world = JointFrame(joint, kRight);
            const btTransform inA = a.getWorldTransform().inverse() * world;
            std::unique_ptr<btConeTwistConstraint> cone =
                b ? std::make_unique<btConeTwistConstraint>(a, *b, inA, b->getWorldTransform().inverse() * world)
                  : std::make_unique<btConeTwistConstraint>(a, inA);
            const auto& settings = static_cast<const ConeJoint&>(joint);
            cone->setLimit(glm::radians(settings.SwingLimit1()), glm::radians(settings.SwingLimit2()),
                           glm::radians(settings.TwistLimit()));
            return cone;
        }
    }
    return nullptr;
}

// With a limit of 90 degrees, correction starts above 90.3 and turns the body back to 90.3, not to
// 90.
constexpr float kHardLimitSlackDegrees = 0.3f;

// The body's pose turned by `radians` about a world axis through `pivot`.
btTransform TurnedAbout(const btTransform& pose, const btVector3& pivot, const btVector3& axis, btScalar radians) {
    const btQuaternion turn(axis, radians);
    btTransform turned;
    turned.setRotation(turn * pose.getRotation());
    // The origin swings around the pivot too; turning the rotation alone would pull the anchor
    // away from the joint.
    turned.setOrigin(pivot + quatRotate(turn, pose.getOrigin() - pivot));
    return turned;
}

// Turns the hinge's own body back onto the limit it has passed, and takes away the spin about the axis
// that would carry it further out.
void HoldHingeLimit(btHingeConstraint& hinge, const JointLimits& limits) {
    btRigidBody& a = hinge.getRigidBodyA();
    const btRigidBody& b = hinge.getRigidBodyB();
    if (a.isStaticOrKinematicObject()) {
        return;
    }
    const btScalar angle = hinge.getHingeAngle();
    const btScalar low = glm::radians(limits.min);
    const btScalar high = glm::radians(limits.max);
    // Within this much of the limit the solver's own limit is left to push back, so that a body resting
    // on its limit is not turned by it every step (turning it into the ground would shake it).
    const btScalar slack = glm::radians(kHardLimitSlackDegrees);
    // Signed: positive past the upper limit, negative past the lower. With limits of -45 and 45
    // degrees, an angle of 46 gives 0.7 and -46 gives -0.7 (in radians here).
    btScalar excess = 0.0f;
    if (angle > high + slack) {
        excess = angle - high - slack;
    } else if (angle < low - slack) {
        excess = angle - low + slack;
    }
    if (excess == 0.0f) {
        return;
    }
    const btTransform frame = a.getWorldTransform() * hinge.getAFrame();
    const btVector3 axis = frame.getBasis().getColumn(2);  // the library turns hinges about Z
    const btVector3 pivot = frame.getOrigin();
    // Which way turning the own body moves the angle depends on the library's reference frame: probe it.
    constexpr btScalar kProbe = 0.01f;  // radians
    const btScalar probed =
        hinge.getHingeAngle(TurnedAbout(a.getWorldTransform(), pivot, axis, kProbe), b.getWorldTransform());
    const btScalar sign = probed > angle ? 1.0f : -1.0f;
    const btTransform held = TurnedAbout(a.getWorldTransform(), pivot, axis, -excess * sign);
    a.setWorldTransform(held);
    // Bullet derives the motion state's pose from the interpolation values, so these must follow
    // or the old pose would still show.
    a.setInterpolationWorldTransform(held);
    const btVector3 spin = a.getAngularVelocity();
    const btScalar along = (spin - b.getAngularVelocity()).dot(axis);
    // along * sign is the rate at which the angle changes. If it has the sign of the excess, the
    // body is moving further out; spin back towards the range is kept. Taking away the part
    // relative to the other body leaves the two turning together about the axis.
    if (along * sign * excess > 0.0f) {
        a.setAngularVelocity(spin - axis * along);
        a.setInterpolationAngularVelocity(a.getAngularVelocity());
    }
}

Rigidbody* OwnBody(const Joint& joint) {
    Rigidbody* body = joint.GetObject().Get<Rigidbody>();
    return body && body->InWorld() ? body : nullptr;
}

}  // namespace

PhysicsJointRecord::PhysicsJointRecord() = default;
PhysicsJointRecord::~PhysicsJointRecord() = default;

void PhysicsWorldImpl::AddJoint(Joint& joint) {
    // Adding a joint twice keeps the first record.
    if (JointRecordOf(joint)) {
        return;
    }
    auto record = std::make_unique<PhysicsJointRecord>();
    record->joint = &joint;
    joint._world = &owner;
    joints.push_back(std::move(record));
    // May leave the record without a constraint when a body is not ready; the record stays listed
    // for BuildJoints.
    BuildJoint(*joints.back());
}

void PhysicsWorldImpl::RemoveJoint(Joint& joint) {
    PhysicsJointRecord* record = JointRecordOf(joint);
    if (!record) {
        return;
    }
    // The constraint must leave the Bullet world before the record that owns it is erased, because
    // that world keeps a plain pointer to it.
    UnbuildJoint(*record);
    joint._world = nullptr;
    std::erase_if(joints, [&](const auto& each) { return each.get() == record; });
}

PhysicsJointRecord* PhysicsWorldImpl::JointRecordOf(const Joint& joint) const {
    for (const auto& record : joints) {
        if (record->joint == &joint) {
            return record.get();
        }
    }
    return nullptr;
}

void PhysicsWorldImpl::BuildJoints() {
    for (auto& record : joints) {
        if (!record->constraint) {
            BuildJoint(*record);
        }
    }
}

void PhysicsWorldImpl::BuildJoint(PhysicsJointRecord& record) {
    Rigidbody* own = OwnBody(*record.joint);
    Rigidbody* connected = record.joint->ConnectedBody();
    // No connected body counts as ready, as the joint then holds to the world. A connected body
    // that is not yet in the Bullet world makes the joint wait, rather than attach to the world by
    // mistake.
    const bool connectedReady = !connected || (connected->InWorld() && connected->_record->inBulletWorld);
    if (!own || !own->_record->inBulletWorld || !connectedReady || own == connected) {
        return;
    }
    record.a = own->_record;
    record.b = connected ? connected->_record : nullptr;
    record.constraint = MakeConstraint(*record.joint, *record.a->body, record.b ? record.b->body.get() : nullptr);
    // Limits and motor are set before the constraint enters the world, so no step runs without
    // them.
    if (record.joint->Kind() == JointKind::Hinge) {
        ApplyHinge(record);
    }
    // Bullet's second argument disables collision between the two bodies, hence the negation.
    world->addConstraint(record.constraint.get(), !record.joint->EnableCollision());
    record.a->body->activate(true);
}

void PhysicsWorldImpl::UnbuildJoint(PhysicsJointRecord& record) {
    // Does nothing but clear the body pointers on a record that was not built, so calling it twice
    // is harmless.
    if (record.constraint) {
        world->removeConstraint(record.constraint.get());
        record.constraint.reset();
        // A body that slept hanging from the joint falls now.
        for (PhysicsBodyRecord* body : {record.a, record.b}) {
            if (body && body->Dynamic() && !body->body->isActive()) {
                body->body->activate(true);
            }
        }
    }
    record.a = record.b = nullptr;
}

void PhysicsWorldImpl::UnbuildJointsOf(const PhysicsBodyRecord& body) {
    // Constraints refer to their bodies directly, so this has to run while the body still exists.
    // The records stay in the list.
    for (auto& record : joints) {
        if (record->a == &body || record->b == &body) {
            UnbuildJoint(*record);
        }
    }
}

void PhysicsWorldImpl::ApplyHinge(PhysicsJointRecord& record) {
    // The casts are unchecked: callers must pass a built record of a hinge joint.
    auto& hinge = static_cast<btHingeConstraint&>(*record.constraint);
    const auto& joint = static_cast<const HingeJoint&>(*record.joint);
    const JointLimits& limits = joint.Limits();
    if (limits.enabled) {
        hinge.setLimit(glm::radians(limits.min), glm::radians(limits.max));
    } else {
        hinge.setLimit(1.0f, -1.0f);  // a lower limit above the upper one frees the hinge
    }
    const JointMotor& motor = joint.Motor();
    // The library limits the motor by impulse a step.
    hinge.enableAngularMotor(motor.enabled, glm::radians(motor.targetVelocity), motor.force * settings.fixedStep);
    // A sleeping body would not respond to the new limits or motor until something else woke it.
    record.a->body->activate(true);
    if (record.b) {
        record.b->body->activate(true);
    }
}

void PhysicsWorldImpl::HoldHardLimits() {
    for (auto& record : joints) {
        if (!record->constraint || record->joint->Kind() != JointKind::Hinge) {
            continue;
        }
        const JointLimits& limits = static_cast<const HingeJoint&>(*record->joint).Limits();
        // A hard flag on limits that are not enabled has no effect.
        if (limits.enabled && limits.hard) {
            HoldHingeLimit(static_cast<btHingeConstraint&>(*record->constraint), limits);
        }
    }
}

Joint::Joint(JointKind kind, Rigidbody* connected, vec3 anchor, vec3 axis, bool enableCollision)
    : _kind(kind), _connected(connected), _anchor(anchor), _axis(axis), _enableCollision(enableCollision) {}

void Joint::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(GetScene())) {
        world->_impl->AddJoint(*this);
    }
}

void Joint::OnDisable() {
    if (_world) {
        _world->_impl->RemoveJoint(*this);
    }
}

PhysicsJointRecord* Joint::Record() const {
    // Null also for a registered joint that still waits for its bodies, so callers may use the
    // constraint without a further check.
    PhysicsJointRecord* record = _world ? _world->_impl->JointRecordOf(*this) : nullptr;
    return record && record->constraint ? record : nullptr;
}

bool Joint::Built() const {
    return Record() != nullptr;
}

void Joint::SettingsChanged() {
    // A joint not yet built needs nothing here: BuildJoint applies the stored settings when it
    // makes the constraint.
    if (PhysicsJointRecord* record = Record(); record && _kind == JointKind::Hinge) {
        _world->_impl->ApplyHinge(*record);
    }
}

HingeJoint::HingeJoint(HingeJointSettings settings)
    : Joint(JointKind::Hinge, settings.connectedBody, settings.anchor, settings.axis, settings.enableCollision),
      _limits(settings.limits),
      _motor(settings.motor) {}

void HingeJoint::SetLimits(JointLimits limits) {
    _limits = limits;
    SettingsChanged();
}

void HingeJoint::SetMotor(JointMotor motor) {
    _motor = motor;
    SettingsChanged();
}

float HingeJoint::Angle() const {
    const PhysicsJointRecord* record = Record();
    if (!record) {
        // Also 0 while the joint is not built; Built() tells this from a true angle of 0.
        return 0.0f;
    }
    return glm::degrees(static_cast<btHingeConstraint&>(*record->constraint).getHingeAngle());
}

// The anchor and axis are fillers: a fixed joint is built from the bodies' poses and reads
// neither.
FixedJoint::FixedJoint(FixedJointSettings settings)
    : Joint(JointKind::Fixed, settings.connectedBody, vec3(0.0f), vec3(1.0f, 0.0f, 0.0f), settings.enableCollision) {}

// The limits are in degrees and are turned to radians when the constraint is made.
ConeJoint::ConeJoint(ConeJointSettings settings)
    : Joint(JointKind::Cone, settings.connectedBody, settings.anchor, settings.axis, settings.enableCollision),
      _swing1(settings.swingLimit1),
      _swing2(settings.swingLimit2),
      _twist(settings.twistLimit) {}

}  // namespace jv
