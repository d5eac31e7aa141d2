#include "art/GuestRagdoll.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "art/GuestRig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace art {
namespace {

// How a part turns against its parent part: a cone about the part's length, or a hinge about the
// joint's X axis (the axis that the clips bend elbows and knees about).
enum class Link { None, Cone, Hinge };

// A part's shape in the bind pose: a capsule from `from` to `to` (caps included), or a ball at `from`
// when both are the same point.
struct PartShape {
    glm::vec3 from;
    glm::vec3 to;
    float radius;     // metres
    float massShare;  // of the whole guest
    Link link = Link::None;
    float swing1 = 0.0f;    // cone: degrees each side, at the joint to the parent part
    float swing2 = 0.0f;    // cone: degrees each side
    float twist = 0.0f;     // cone: degrees each side
    float bendLow = 0.0f;   // hinge: the least X rotation of the joint, degrees, as the clips have it
    float bendHigh = 0.0f;  // hinge: the most
};

constexpr float kHipsRadius = 0.16f;
constexpr float kSpineRadius = 0.18f;
constexpr float kArmRadius = 0.07f;
constexpr float kLegRadius = 0.09f;

// A cone's swing, degrees each side, counted from the pose the guest went limp in. The library splits a
// turn into swing and twist, and near a swing of 90 degrees the twist it reads jumps by tens of degrees
// from one step to the next: an arm allowed 85 degrees was kicked by its twist limit (read at 69 degrees
// against 40) and whipped its forearm round at 30-40 rad/s, 35 degrees off the elbow's axis. A cone
// wider one way than the other pushes a limb that lies on its rim along the rim, not back inside: a
// thigh allowed 75 by 45 degrees slid round its rim on the ground, faster and faster, long after the rest
// of the guest lay still. So both stay round, and well short of 90 degrees.
constexpr float kArmSwing = 60.0f;
constexpr float kLegSwing = 45.0f;

// Elbows bend the forearm forward (+X), knees the shin back (-X); neither goes much past straight.
constexpr float kElbowOverStraight = -5.0f;
constexpr float kElbowMostBend = 130.0f;
constexpr float kKneeMostBend = -150.0f;
constexpr float kKneeOverStraight = 5.0f;

// Every joint but the root gets a body: hips, spine, head, upper arms and thighs, forearms (hands
// included) and shins (shoes included).
constexpr int kFirstPart = 1;

std::size_t Index(GuestJoint joint) {
    return static_cast<std::size_t>(joint);
}

bool IsLeft(GuestJoint joint) {
    return joint == GuestJoint::ArmLeft || joint == GuestJoint::LegLeft || joint == GuestJoint::ElbowLeft ||
           joint == GuestJoint::KneeLeft;
}

PartShape ShapeOf(const GuestLook& look, const std::array<SkeletonJoint, kGuestJointCount>& skeleton, GuestJoint joint,
                  float headRadius) {
    const glm::vec3 pivot = skeleton[Index(joint)].pivot;
    const auto pivotOf = [&](GuestJoint other) { return skeleton[Index(other)].pivot; };
    switch (joint) {
        case GuestJoint::Hips:
            return {.from = pivot, .to = pivot, .radius = kHipsRadius, .massShare = 0.15f};
        case GuestJoint::Spine:
            return {.from = pivot,
                    .to = pivotOf(GuestJoint::Head),
                    .radius = kSpineRadius,
                    .massShare = 0.20f,
                    .link = Link::Cone,
                    .swing1 = 35.0f,
                    .swing2 = 35.0f,
                    .twist = 25.0f};
        case GuestJoint::Head: {
            const glm::vec3 top = GuestSocketOf(look, GuestSocket::HeadTop).position;
            const glm::vec3 centre = top - glm::vec3(0.0f, GuestCrownHeight(look) * look.height, 0.0f);
            return {.from = centre,
                    .to = centre,
                    .radius = headRadius * look.height,
                    .massShare = 0.09f,
                    .link = Link::Cone,
                    .swing1 = 45.0f,
                    .swing2 = 45.0f,
                    .twist = 40.0f};
        }
        case GuestJoint::ArmLeft:
        case GuestJoint::ArmRight:
            return {.from = pivot,
                    .to = pivotOf(IsLeft(joint) ? GuestJoint::ElbowLeft : GuestJoint::ElbowRight),
                    .radius = kArmRadius,
                    .massShare = 0.06f,
                    .link = Link::Cone,
                    .swing1 = kArmSwing,
                    .swing2 = kArmSwing,
                    .twist = 40.0f};
        case GuestJoint::ElbowLeft:
        case GuestJoint::ElbowRight: {
            const GuestSocket hand = IsLeft(joint) ? GuestSocket::HandLeft : GuestSocket::HandRight;
            return {.from = pivot,
                    .to = GuestSocketOf(look, hand).position,
                    .radius = kArmRadius,
                    .massShare = 0.055f,
                    .link = Link::Hinge,
                    .bendLow = kElbowOverStraight,
                    .bendHigh = kElbowMostBend};
        }
        case GuestJoint::LegLeft:
        case GuestJoint::LegRight:
            return {.from = pivot,
                    .to = pivotOf(IsLeft(joint) ? GuestJoint::KneeLeft : GuestJoint::KneeRight),
                    .radius = kLegRadius,
                    .massShare = 0.09f,
                    .link = Link::Cone,
                    .swing1 = kLegSwing,
                    .swing2 = kLegSwing,
                    .twist = 20.0f};
        case GuestJoint::KneeLeft:
        case GuestJoint::KneeRight:
            return {.from = pivot,
                    .to = glm::vec3(pivot.x, 0.0f, pivot.z),
                    .radius = kLegRadius,
                    .massShare = 0.075f,
                    .link = Link::Hinge,
                    .bendLow = kKneeMostBend,
                    .bendHigh = kKneeOverStraight};
        default:
            break;
    }
    return {.from = pivot, .to = pivot, .radius = 0.0f, .massShare = 0.0f};
}

// The joint's turn about its X axis, degrees: how far a pose bends an elbow or knee.
float BendOf(const JointPose& joint) {
    const glm::quat q = joint.rotation;
    float degrees = glm::degrees(2.0f * std::atan2(q.x, q.w));
    if (degrees > 180.0f) {
        degrees -= 360.0f;
    }
    if (degrees < -180.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

// The body's frame in its joint's frame: at the shape's middle, its Y along the shape.
glm::mat4 BodyInJoint(const PartShape& shape, glm::vec3 pivot) {
    const glm::vec3 along = shape.to - shape.from;
    const glm::vec3 middle = (shape.from + shape.to) * 0.5f;
    glm::quat turn(1.0f, 0.0f, 0.0f, 0.0f);
    if (glm::length(along) > 1e-4f) {
        turn = glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), glm::normalize(along));
    }
    return glm::translate(glm::mat4(1.0f), middle - pivot) * glm::mat4_cast(turn);
}

// A matrix's rotation and translation, without its scale.
glm::mat4 Rigid(const glm::mat4& m) {
    glm::mat3 axes(m);
    for (int i = 0; i < 3; ++i) {
        axes[i] = glm::normalize(axes[i]);
    }
    glm::mat4 rigid(axes);
    rigid[3] = m[3];
    return rigid;
}

glm::quat RotationOf(const glm::mat4& m) {
    return glm::normalize(glm::quat_cast(glm::mat3(Rigid(m))));
}

}  // namespace

GuestRagdoll::GuestRagdoll(GuestRagdollSettings settings) : _settings(settings) {}

GuestRig& GuestRagdoll::Rig() const {
    GuestRig* rig = GetObject().Get<GuestRig>();
    if (!rig) {
        throw std::logic_error("GuestRagdoll on '" + GetObject().Name() + "' needs a GuestRig on the same object");
    }
    return *rig;
}

void GuestRagdoll::GoLimp(glm::vec3 velocity, glm::vec3 spin) {
    if (_limp) {
        return;
    }
    GuestRig& rig = Rig();
    const GuestPose pose = rig.CurrentPose();
    const glm::mat4 guest = GetObject().WorldMatrix();
    for (int j = kFirstPart; j < kGuestJointCount; ++j) {
        const auto joint = static_cast<GuestJoint>(j);
        MakePart(joint, Rigid(guest * JointTransform(rig.Skeleton(), pose, joint)));
    }
    _limpPose = pose;
    JoinParts();
    KeepNeighboursApart();
    for (Part& part : _parts) {
        if (jv::Object* object = part.object.Get()) {
            jv::Rigidbody* body = object->Get<jv::Rigidbody>();
            body->SetVelocity(velocity);
            body->SetAngularVelocity(spin);
        }
    }
    _limp = true;
    rig.HoldPose(pose);
}

void GuestRagdoll::MakePart(GuestJoint joint, const glm::mat4& jointWorld) {
    const GuestRig& rig = Rig();
    const PartShape shape = ShapeOf(rig.Look(), rig.Skeleton(), joint, _settings.headRadius);
    Part& part = _parts[Index(joint)];
    part.fromJoint = BodyInJoint(shape, rig.Skeleton()[Index(joint)].pivot);
    const glm::mat4 world = jointWorld * part.fromJoint;

    jv::Object& object =
        GetObject().GetScene().CreateObject(GetObject().Name() + ".Ragdoll." + rig.Skeleton()[Index(joint)].name);
    object.SetLayer(GetObject().Layer());
    object.SetScope(GetObject().Scope());  // a paused game holds its rag dolls too
    object.SetPosition(glm::vec3(world[3]));
    object.SetRotation(RotationOf(world));
    const float length = glm::distance(shape.from, shape.to);
    if (length < 2.0f * shape.radius) {
        object.Add<jv::SphereCollider>(jv::SphereColliderSettings{.radius = shape.radius});
    } else {
        object.Add<jv::CapsuleCollider>(jv::CapsuleColliderSettings{.radius = shape.radius, .height = length});
    }
    object.Add<jv::Rigidbody>(jv::RigidbodySettings{.mass = _settings.mass * shape.massShare,
                                                    .drag = _settings.drag,
                                                    .angularDrag = _settings.angularDrag,
                                                    .friction = _settings.friction,
                                                    .bounciness = _settings.bounciness});
    part.object = object;
}

void GuestRagdoll::JoinParts() {
    const GuestRig& rig = Rig();
    for (int j = kFirstPart + 1; j < kGuestJointCount; ++j) {
        const auto joint = static_cast<GuestJoint>(j);
        const SkeletonJoint& info = rig.Skeleton()[Index(joint)];
        const PartShape shape = ShapeOf(rig.Look(), rig.Skeleton(), joint, _settings.headRadius);
        Part& part = _parts[Index(joint)];
        jv::Rigidbody* parent = _parts[static_cast<std::size_t>(info.parent)].object.Get()->Get<jv::Rigidbody>();
        const glm::mat4 toBody = glm::inverse(part.fromJoint);
        const glm::vec3 anchor = glm::vec3(toBody * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
        jv::Object& object = *part.object.Get();
        if (shape.link == Link::Hinge) {
            // The hinge's angle is 0 in the pose the guest went limp in and grows with the joint's X
            // rotation: the limits are the bend's range, counted from the bend it has now.
            const float bend = BendOf(_limpPose[Index(joint)]);
            object.Add<jv::HingeJoint>(jv::HingeJointSettings{
                .connectedBody = parent,
                .anchor = anchor,
                .axis = glm::vec3(toBody * glm::vec4(1.0f, 0.0f, 0.0f, 0.0f)),
                .limits = {.enabled = true, .min = shape.bendLow - bend, .max = shape.bendHigh - bend, .hard = true}});
        } else {
            object.Add<jv::ConeJoint>(jv::ConeJointSettings{.connectedBody = parent,
                                                            .anchor = anchor,
                                                            .axis = glm::vec3(0.0f, 1.0f, 0.0f),
                                                            .swingLimit1 = shape.swing1,
                                                            .swingLimit2 = shape.swing2,
                                                            .twistLimit = shape.twist});
        }
    }
}

// The parts are short and round beside a person's (a thigh is shorter than the hips are wide), so a part's
// shape reaches past its joint into the parts one further along: a bent shin into the hips, the
// shoulders into the head, the thighs into each other. The joints hold such parts together while their
// contact pushes them apart, and the fight keeps the limbs turning on the ground for as long as the guest
// lies there. Parts two links apart (siblings, and a part and its parent's parent) therefore pass through
// each other, as joined parts do; parts further apart still collide, so that limbs do not cross.
void GuestRagdoll::KeepNeighboursApart() {
    jv::PhysicsWorld* world = jv::PhysicsWorld::Of(GetScene());
    const auto& skeleton = Rig().Skeleton();
    const auto parentOf = [&](int joint) { return skeleton[static_cast<std::size_t>(joint)].parent; };
    for (int a = kFirstPart; a < kGuestJointCount; ++a) {
        for (int b = a + 1; b < kGuestJointCount; ++b) {
            const bool siblings = parentOf(a) == parentOf(b);
            const bool twoDown = parentOf(b) >= 0 && parentOf(parentOf(b)) == a;
            if (siblings || twoDown) {
                world->IgnoreCollision(*Body(static_cast<GuestJoint>(a)), *Body(static_cast<GuestJoint>(b)));
            }
        }
    }
}

jv::Rigidbody* GuestRagdoll::Body(GuestJoint joint) const {
    jv::Object* object = _parts[Index(joint)].object.Get();
    return object ? object->Get<jv::Rigidbody>() : nullptr;
}

std::vector<jv::Rigidbody*> GuestRagdoll::Bodies() const {
    std::vector<jv::Rigidbody*> bodies;
    for (int j = kFirstPart; j < kGuestJointCount; ++j) {
        if (jv::Rigidbody* body = Body(static_cast<GuestJoint>(j))) {
            bodies.push_back(body);
        }
    }
    return bodies;
}

void GuestRagdoll::OnLateFrame() {
    if (_limp) {
        ShowBodies();
    }
}

void GuestRagdoll::FollowHips() {
    jv::Object* hips = _parts[Index(GuestJoint::Hips)].object.Get();
    if (!hips) {
        return;
    }
    jv::Object& guest = GetObject();
    const glm::vec3 under = hips->Position();
    guest.SetPosition(glm::vec3(under.x, guest.Position().y, under.z));
}

void GuestRagdoll::ShowBodies() {
    if (!_limp) {
        return;
    }
    FollowHips();
    GuestRig& rig = Rig();
    const auto& skeleton = rig.Skeleton();
    const glm::mat4 toGuest = glm::inverse(GetObject().WorldMatrix());
    std::array<glm::mat4, kGuestJointCount> model{};
    model[0] = glm::translate(glm::mat4(1.0f), skeleton[0].pivot);
    GuestPose pose = _limpPose;  // the scales as they were
    pose[0] = JointPose{};       // the hips body carries the whole
    for (int j = kFirstPart; j < kGuestJointCount; ++j) {
        const Part& part = _parts[static_cast<std::size_t>(j)];
        jv::Object* object = part.object.Get();
        if (!object) {
            return;
        }
        model[static_cast<std::size_t>(j)] = toGuest * object->WorldMatrix() * glm::inverse(part.fromJoint);
    }
    for (int j = kFirstPart; j < kGuestJointCount; ++j) {
        const auto index = static_cast<std::size_t>(j);
        const auto parent = static_cast<std::size_t>(skeleton[index].parent);
        const glm::mat4 parentInverse = glm::inverse(model[parent]);
        const glm::vec3 origin(model[index][3]);
        pose[index].rotation = glm::normalize(glm::inverse(RotationOf(model[parent])) * RotationOf(model[index]));
        pose[index].offset =
            glm::vec3(parentInverse * glm::vec4(origin, 1.0f)) - (skeleton[index].pivot - skeleton[parent].pivot);
    }
    rig.HoldPose(pose);
}

void GuestRagdoll::Recover(ClipId clip) {
    if (!_limp) {
        return;
    }
    ShowBodies();
    RemoveParts();
    _limp = false;
    Rig().Play(clip, _settings.recoverBlend);
}

void GuestRagdoll::RemoveParts() {
    for (int j = kGuestJointCount - 1; j >= kFirstPart; --j) {
        Part& part = _parts[static_cast<std::size_t>(j)];
        if (jv::Object* object = part.object.Get()) {
            object->SetActive(false);
            object->Destroy();
        }
        part.object = {};
    }
}

void GuestRagdoll::OnDestroy() {
    RemoveParts();
}

}  // namespace art
