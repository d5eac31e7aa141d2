#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/base/Log.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scope.h"

namespace jv {
namespace {

std::vector<PhysicsWorld*>& Worlds() {
    static std::vector<PhysicsWorld*> worlds;
    return worlds;
}

// Decides which pairs of bodies the broad phase keeps: the layer matrix, and no pair that can give
// neither a response nor an event.
struct PairFilter : btOverlapFilterCallback {
    explicit PairFilter(const PhysicsWorldImpl& impl) : impl(impl) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const auto* a = PhysicsWorldImpl::RecordOf(static_cast<btCollisionObject*>(proxy0->m_clientObject));
        const auto* b = PhysicsWorldImpl::RecordOf(static_cast<btCollisionObject*>(proxy1->m_clientObject));
        if (!a || !b) {
            return true;
        }
        if (a == b || (a->rigidbody && a->rigidbody == b->rigidbody) || impl.KeptApart(*a, *b)) {
            return false;
        }
        const bool anyTrigger = a->role == BodyRole::Trigger || b->role == BodyRole::Trigger;
        if (!anyTrigger && !a->Dynamic() && !b->Dynamic()) {
            return false;
        }
        return impl.owner.LayersCollide(a->object->Layer(), b->object->Layer());
    }

    const PhysicsWorldImpl& impl;
};

int Depth(const Object& object) {
    int depth = 0;
    for (const Object* parent = object.Parent(); parent; parent = parent->Parent()) {
        ++depth;
    }
    return depth;
}

bool IsIdentity(const btTransform& transform) {
    constexpr btScalar kSame = 1e-6f;
    const btMatrix3x3 off = transform.getBasis() - btMatrix3x3::getIdentity();
    const btScalar basis = off.getRow(0).length2() + off.getRow(1).length2() + off.getRow(2).length2();
    return transform.getOrigin().length2() < kSame * kSame && basis < kSame * kSame;
}

// Contact manifolds and collision algorithms come from pools made with the world; past a pool's size they
// come from the heap, the same objects. Bullet's default of 4,096 of each takes 4 MiB for scenes that touch
// in a few dozen places at most.
// How long a collider without a body that was moved stays kinematic once it stands still: a clip or a tween
// may hold it for a step or two between moves, and the bodies on it should not fall asleep meanwhile.
constexpr int kStillStepsToRest = 25;  // half a second

btDefaultCollisionConstructionInfo PoolSizes() {
    constexpr int PooledPairs = 256;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PooledPairs;
    return info;
}

}  // namespace

btVector3 ToBullet(vec3 v) {
    return {v.x, v.y, v.z};
}
vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBullet(quat q) {
    return {q.x, q.y, q.z, q.w};
}
quat FromBullet(const btQuaternion& q) {
    return glm::normalize(quat(q.w(), q.x(), q.y(), q.z()));
}
btTransform ToBullet(vec3 position, quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

PhysicsChildShape::PhysicsChildShape() = default;
PhysicsChildShape::PhysicsChildShape(PhysicsChildShape&&) noexcept = default;
PhysicsChildShape& PhysicsChildShape::operator=(PhysicsChildShape&&) noexcept = default;
PhysicsChildShape::~PhysicsChildShape() = default;

PhysicsBodyRecord::PhysicsBodyRecord() = default;
PhysicsBodyRecord::~PhysicsBodyRecord() = default;

bool PhysicsBodyRecord::Dynamic() const {
    return role == BodyRole::Body && !rigidbody->IsKinematic() && !frozen;
}

PhysicsWorldImpl::PhysicsWorldImpl(PhysicsWorld& owner, Scene& scene, PhysicsSettings settings)
    : owner(owner), scene(scene), settings(settings) {
    std::fill(std::begin(layerMatrix), std::end(layerMatrix), kAllLayers);
    configuration = std::make_unique<btDefaultCollisionConfiguration>(PoolSizes());
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get());
    filter = std::make_unique<PairFilter>(*this);
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    world->setGravity(ToBullet(settings.gravity));
    world->getSolverInfo().m_numIterations = settings.solverIterations;
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    for (auto& joint : joints) {
        UnbuildJoint(*joint);
        joint->joint->_world = nullptr;
    }
    joints.clear();
    for (auto& record : records) {
        RemoveBody(*record);
        for (Collider* collider : record->colliders) {
            collider->_record = nullptr;
            collider->_world = nullptr;
        }
        if (record->role == BodyRole::Body) {
            record->rigidbody->_record = nullptr;
            record->rigidbody->_world = nullptr;
        }
    }
    records.clear();
}

PhysicsBodyRecord* PhysicsWorldImpl::RecordOf(const btCollisionObject* object) {
    return object ? static_cast<PhysicsBodyRecord*>(object->getUserPointer()) : nullptr;
}

Collider* PhysicsWorldImpl::ColliderAt(const PhysicsBodyRecord& record, int childIndex) {
    if (record.colliders.empty()) {
        return nullptr;
    }
    if (record.colliders.size() == 1) {
        return record.colliders.front();
    }
    if (childIndex >= 0 && childIndex < static_cast<int>(record.colliders.size())) {
        return record.colliders[childIndex];
    }
    // A concave mesh reports triangle numbers instead of its place in the compound.
    for (Collider* collider : record.colliders) {
        if (collider->Kind() == ColliderKind::Mesh) {
            return collider;
        }
    }
    return record.colliders.front();
}

Rigidbody* FindRigidbodyFor(const Collider& collider) {
    for (Object* object = &collider.GetObject(); object; object = object->Parent()) {
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            auto* body = dynamic_cast<Rigidbody*>(&object->ComponentAt(i));
            // Only bodies in the world: one that is being disabled has left it already.
            if (body && body->IsActiveAndEnabled() && body->InWorld()) {
                return body;
            }
        }
    }
    return nullptr;
}

// Registration

PhysicsBodyRecord& PhysicsWorldImpl::NewRecord(BodyRole role, Object& object, Rigidbody* rigidbody) {
    auto record = std::make_unique<PhysicsBodyRecord>();
    record->role = role;
    record->object = &object;
    record->rigidbody = rigidbody;
    record->compound = std::make_unique<btCompoundShape>(true, 1);
    record->motion = std::make_unique<btDefaultMotionState>(ToBullet(object.Position(), object.Rotation()));
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, record->motion.get(), record->compound.get());
    record->body = std::make_unique<btRigidBody>(info);
    record->body->setUserPointer(record.get());
    record->poseVersion = object.PoseVersion();
    records.push_back(std::move(record));
    return *records.back();
}

void PhysicsWorldImpl::DestroyRecord(PhysicsBodyRecord& record) {
    UnbuildJointsOf(record);
    std::erase_if(keptApart, [&](const auto& pair) { return pair.first == &record || pair.second == &record; });
    RemoveBody(record);
    std::erase_if(records, [&](const auto& each) { return each.get() == &record; });
}

void PhysicsWorldImpl::AddCollider(Collider& collider) {
    if (collider._record) {
        return;
    }
    collider._world = &owner;
    Rigidbody* body = FindRigidbodyFor(collider);
    if (collider.IsTrigger()) {
        AttachCollider(NewRecord(BodyRole::Trigger, collider.GetObject(), body), collider);
    } else if (body && body->_record) {
        AttachCollider(*body->_record, collider);
    } else {
        AttachCollider(NewRecord(BodyRole::Fixed, collider.GetObject(), nullptr), collider);
    }
}

void PhysicsWorldImpl::RemoveCollider(Collider& collider) {
    PhysicsBodyRecord* record = collider._record;
    if (!record) {
        return;
    }
    DetachCollider(*record, collider);
    if (record->role != BodyRole::Body) {
        DestroyRecord(*record);
    }
    collider._world = nullptr;
}

void PhysicsWorldImpl::AttachCollider(PhysicsBodyRecord& record, Collider& collider) {
    record.colliders.push_back(&collider);
    record.children.emplace_back();
    collider._record = &record;
    RebuildBody(record);
}

void PhysicsWorldImpl::DetachCollider(PhysicsBodyRecord& record, Collider& collider) {
    auto it = std::find(record.colliders.begin(), record.colliders.end(), &collider);
    if (it == record.colliders.end()) {
        return;
    }
    SetCollisionShape(record, *record.compound);  // the detached collider's shape is about to go
    record.children.erase(record.children.begin() + (it - record.colliders.begin()));
    record.colliders.erase(it);
    collider._record = nullptr;
    RebuildBody(record);
}

void PhysicsWorldImpl::AddRigidbody(Rigidbody& rigidbody) {
    if (rigidbody._record) {
        return;
    }
    rigidbody._world = &owner;
    PhysicsBodyRecord& record = NewRecord(BodyRole::Body, rigidbody.GetObject(), &rigidbody);
    rigidbody._record = &record;
    // Solid colliders below that now belong to this body move over to it.
    for (Collider* collider : rigidbody.GetObject().GetAllInChildren<Collider>()) {
        if (collider->_record && !collider->IsTrigger() && FindRigidbodyFor(*collider) == &rigidbody) {
            RemoveCollider(*collider);
            collider->_world = &owner;
            AttachCollider(record, *collider);
        } else if (collider->_record && collider->IsTrigger() && FindRigidbodyFor(*collider) == &rigidbody) {
            collider->_record->rigidbody = &rigidbody;
        }
    }
    RebuildBody(record);
}

void PhysicsWorldImpl::RemoveRigidbody(Rigidbody& rigidbody) {
    PhysicsBodyRecord* record = rigidbody._record;
    if (!record) {
        return;
    }
    std::vector<Collider*> orphans = record->colliders;
    for (Collider* collider : orphans) {
        collider->_record = nullptr;
    }
    rigidbody._record = nullptr;
    rigidbody._world = nullptr;
    // Its triggers now belong to the next body up, if any.
    for (auto& each : records) {
        if (each->role == BodyRole::Trigger && each->rigidbody == &rigidbody) {
            each->rigidbody = each->colliders.empty() ? nullptr : FindRigidbodyFor(*each->colliders.front());
        }
    }
    DestroyRecord(*record);
    // The body is gone (or disabled): its colliders go to the next body up, or stand alone.
    for (Collider* collider : orphans) {
        AddCollider(*collider);
    }
}

void PhysicsWorldImpl::AdoptEnabled() {
    for (Rigidbody* rigidbody : scene.FindAll<Rigidbody>()) {
        if (rigidbody->IsActiveAndEnabled()) {
            AddRigidbody(*rigidbody);
        }
    }
    for (Collider* collider : scene.FindAll<Collider>()) {
        if (collider->IsActiveAndEnabled()) {
            AddCollider(*collider);
        }
    }
    for (Joint* joint : scene.FindAll<Joint>()) {
        if (joint->IsActiveAndEnabled()) {
            AddJoint(*joint);
        }
    }
}

// Bodies in the library's world

void PhysicsWorldImpl::InsertBody(PhysicsBodyRecord& record) {
    boundsStale = true;  // the library adds a body with bounds that are not swept
    changedSinceStep = true;
    if (!record.inBulletWorld && !record.colliders.empty()) {
        world->addRigidBody(record.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        record.inBulletWorld = true;
        ApplyGravity(record);
    }
}

void PhysicsWorldImpl::RemoveBody(PhysicsBodyRecord& record) {
    if (record.inBulletWorld) {
        WakeTouching(record);
        changedSinceStep = true;
        world->removeRigidBody(record.body.get());
        record.inBulletWorld = false;
    }
}

void PhysicsWorldImpl::RebuildBody(PhysicsBodyRecord& record) {
    RemoveBody(record);
    SetCollisionShape(record, *record.compound);  // its children are about to go
    while (record.compound->getNumChildShapes() > 0) {
        record.compound->removeChildShapeByIndex(record.compound->getNumChildShapes() - 1);
    }
    for (auto& child : record.children) {
        child.shapeVersion = 0;  // rebuilt by SyncShapes
        child.poseVersion = 0;
    }
    SyncShapes(record);
    ApplyRigidbodySettings(record);
    InsertBody(record);
}

void PhysicsWorldImpl::ApplyRigidbodySettings(PhysicsBodyRecord& record) {
    boundsStale = true;  // the flags set here decide whether its bounds are swept
    changedSinceStep = true;
    btRigidBody& body = *record.body;
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (record.role == BodyRole::Trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    if (!record.Dynamic()) {
        body.setCollisionFlags(flags);
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        ApplyMotionKind(record);
    } else {
        body.setCollisionFlags(flags);
        const RigidbodySettings& s = record.rigidbody->Settings();
        btVector3 inertia(0, 0, 0);
        if (record.compound->getNumChildShapes() > 0) {
            record.compound->calculateLocalInertia(s.mass, inertia);
        }
        body.setMassProps(s.mass, inertia);
        body.forceActivationState(ACTIVE_TAG);
    }
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (record.role == BodyRole::Body) {
        const RigidbodySettings& s = record.rigidbody->Settings();
        const auto stepDamping = [dt = settings.fixedStep](float drag) {
            // Per step the velocity keeps 1 / (1 + drag dt); the library keeps (1 - damping)^dt.
            const float kept = 1.0f / (1.0f + std::max(drag, 0.0f) * dt);
            return std::clamp(1.0f - std::pow(kept, 1.0f / dt), 0.0f, 1.0f);
        };
        body.setDamping(stepDamping(s.drag), stepDamping(s.angularDrag));
        const auto factor = [&](std::uint32_t bit) { return (s.constraints & bit) ? 0.0f : 1.0f; };
        body.setLinearFactor(btVector3(factor(kFreezePositionX), factor(kFreezePositionY), factor(kFreezePositionZ)));
        body.setAngularFactor(btVector3(factor(kFreezeRotationX), factor(kFreezeRotationY), factor(kFreezeRotationZ)));
        body.setFriction(s.friction);
        body.setRestitution(s.bounciness);
    }
    body.updateInertiaTensor();
    ApplyGravity(record);
}

// Static to the library, a collider at rest wakes nothing, and it is not met again with the bodies that sleep
// on it. Kinematic, the rest wake what they touch at every step, bodies of the scene that stand still
// included: a kinematic body is moved by script whenever it likes, and a trigger must see what it meets.
void PhysicsWorldImpl::ApplyMotionKind(PhysicsBodyRecord& record) {
    btRigidBody& body = *record.body;
    if (record.AtRest()) {
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(ISLAND_SLEEPING);
    } else {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(DISABLE_DEACTIVATION);
    }
}

void PhysicsWorldImpl::StartMoving(PhysicsBodyRecord& record) {
    record.stillSteps = 0;
    if (record.moving) {
        return;
    }
    WakeTouching(record);
    record.moving = true;
    changedSinceStep = true;
    ApplyMotionKind(record);
}

void PhysicsWorldImpl::SettleMovedColliders() {
    for (auto& record : records) {
        if (!record->moving || ++record->stillSteps < kStillStepsToRest) {
            continue;
        }
        record->moving = false;
        changedSinceStep = true;
        ApplyMotionKind(*record);
    }
}

void PhysicsWorldImpl::WakeTouching(const PhysicsBodyRecord& record) {
    if (!record.inBulletWorld) {
        return;
    }
    const btCollisionObject* self = record.body.get();
    const int manifolds = dispatcher->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        const btCollisionObject* other = nullptr;
        if (manifold->getBody0() == self) {
            other = manifold->getBody1();
        } else if (manifold->getBody1() == self) {
            other = manifold->getBody0();
        }
        PhysicsBodyRecord* touching = RecordOf(other);
        if (touching && touching->Dynamic() && !touching->body->isActive()) {
            touching->body->activate(true);
        }
    }
}

void PhysicsWorldImpl::ApplyGravity(PhysicsBodyRecord& record) {
    vec3 gravity(0.0f);
    if (record.Dynamic() && record.rigidbody->UseGravity()) {
        gravity = settings.gravity * record.rigidbody->Settings().gravityScale;
    }
    record.body->setGravity(ToBullet(gravity));
}

// Syncing with the scene

void PhysicsWorldImpl::Sync() {
    for (auto& record : records) {
        // A body without colliders is not in the library's world (kernels waiting to pop are many); it
        // takes its pose at the first sync after a collider joins it, before any step or query uses it.
        if (record->colliders.empty()) {
            continue;
        }
        SyncFreeze(*record);
        SyncShapes(*record);
        SyncPose(*record);
    }
    BuildJoints();
}

void PhysicsWorldImpl::SyncFreeze(PhysicsBodyRecord& record) {
    if (record.role != BodyRole::Body || record.rigidbody->IsKinematic()) {
        return;
    }
    const bool paused = Scopes::IsPaused(record.object->Scope());
    if (paused == record.frozen) {
        return;
    }
    btRigidBody& body = *record.body;
    if (paused) {
        record.frozenVelocity = FromBullet(body.getLinearVelocity());
        record.frozenAngularVelocity = FromBullet(body.getAngularVelocity());
        record.motion->setWorldTransform(body.getWorldTransform());
        body.setInterpolationWorldTransform(body.getWorldTransform());
    }
    record.frozen = paused;
    RemoveBody(record);
    ApplyRigidbodySettings(record);
    if (!paused) {
        body.setLinearVelocity(ToBullet(record.frozenVelocity));
        body.setAngularVelocity(ToBullet(record.frozenAngularVelocity));
    }
    InsertBody(record);
}

bool PhysicsWorldImpl::ShapesChanged(const PhysicsBodyRecord& record) {
    for (std::size_t i = 0; i < record.colliders.size(); ++i) {
        const Collider& collider = *record.colliders[i];
        const PhysicsChildShape& child = record.children[i];
        if (collider.GetObject().PoseVersion() != child.poseVersion || collider._shapeVersion != child.shapeVersion) {
            return true;
        }
    }
    return false;
}

void PhysicsWorldImpl::SyncShapes(PhysicsBodyRecord& record) {
    // Most bodies keep their shapes from one query to the next; the body's frame (a walk up its parents)
    // is worked out only for those that changed.
    if (!ShapesChanged(record)) {
        return;
    }
    const mat4 frame = ComposeTransform(record.object->Position(), record.object->Rotation(), vec3(1.0f));
    const mat4 toFrame = SafeInverse(frame);
    bool changed = false;
    bool leftLoneShape = false;  // the body collided through a child shape that is about to go
    bool reshaped = false;       // a shape, its size or its place in the body changed
    for (std::size_t i = 0; i < record.colliders.size(); ++i) {
        Collider& collider = *record.colliders[i];
        PhysicsChildShape& child = record.children[i];
        const std::uint64_t pose = collider.GetObject().PoseVersion();
        if (pose == child.poseVersion && collider._shapeVersion == child.shapeVersion) {
            continue;
        }
        const mat4 relative = toFrame * collider.GetObject().WorldMatrix();
        const vec3 scale(glm::length(vec3(relative[0])), glm::length(vec3(relative[1])),
                         glm::length(vec3(relative[2])));
        const vec3 origin = vec3(relative * vec4(collider.Center(), 1.0f));
        glm::mat3 basis(1.0f);
        for (int axis = 0; axis < 3; ++axis) {
            if (scale[axis] > 1e-6f) {
                basis[axis] = vec3(relative[axis]) / scale[axis];
            }
        }
        const btTransform local = ToBullet(origin, glm::normalize(glm::quat_cast(basis)));
        const bool placed = static_cast<int>(i) < record.compound->getNumChildShapes();
        reshaped = reshaped || !placed || !(record.compound->getChildTransform(static_cast<int>(i)) == local);
        const bool dynamicBody = record.role == BodyRole::Body && !record.rigidbody->IsKinematic();
        const bool sameKind = collider._shapeVersion == child.shapeVersion &&
                              child.convex == WantsConvexShape(collider, dynamicBody) && placed;
        const bool resized = glm::any(glm::notEqual(scale, child.scale));
        // A growing or shrinking body (popcorn as it pops) keeps its shape and only changes its size.
        const bool rebuild = !sameKind || (resized && !ResizeChildShape(child, collider, scale));
        reshaped = reshaped || rebuild || resized;
        if (rebuild) {
            // The pairs are cleaned once, when the body takes its final shape below.
            if (record.body->getCollisionShape() != record.compound.get()) {
                leftLoneShape = true;
                record.body->setCollisionShape(record.compound.get());
            }
            if (static_cast<int>(i) < record.compound->getNumChildShapes()) {
                // Replacing one child keeps the order only when rebuilt whole; that is rare, so do it.
                child.shapeVersion = 0;
                child.scale = vec3(0.0f);
                for (std::size_t j = i; j < record.children.size(); ++j) {
                    record.children[j].poseVersion = 0;
                }
                while (record.compound->getNumChildShapes() > static_cast<int>(i)) {
                    record.compound->removeChildShapeByIndex(record.compound->getNumChildShapes() - 1);
                }
            }
            BuildChildShape(child, collider, scale, dynamicBody);
            child.scale = scale;
            child.shapeVersion = collider._shapeVersion;
            record.compound->addChildShape(local, child.shape.get());
        } else {
            record.compound->updateChildTransform(static_cast<int>(i), local, true);
        }
        child.poseVersion = pose;
        changed = true;
    }
    if (reshaped && record.role == BodyRole::Fixed && record.inBulletWorld) {
        StartMoving(record);  // before the pairs of a rebuilt shape are dropped
    }
    if (changed) {
        UseTheLoneShapeDirectly(record, leftLoneShape);
    }
    if (changed && record.inBulletWorld) {
        changedSinceStep = true;
        world->updateSingleAabb(record.body.get());
        if (!record.AtRest()) {
            record.body->activate(true);
        }
    }
}

// A body of one collider at its own origin collides through that shape itself: pairs of compounds go
// through the library's slowest path (child trees and a contact manifold made afresh every step), and a
// pile of small bodies is made of such pairs. The compound stays as the record of the shapes and masses.
void PhysicsWorldImpl::UseTheLoneShapeDirectly(PhysicsBodyRecord& record, bool cleanPairs) {
    btCollisionShape* wanted = record.compound.get();
    if (record.compound->getNumChildShapes() == 1) {
        if (IsIdentity(record.compound->getChildTransform(0))) {
            wanted = record.compound->getChildShape(0);
        }
    }
    SetCollisionShape(record, *wanted, cleanPairs);
}

void PhysicsWorldImpl::SetCollisionShape(PhysicsBodyRecord& record, btCollisionShape& shape, bool cleanPairs) {
    btRigidBody& body = *record.body;
    if (body.getCollisionShape() == &shape && !cleanPairs) {
        return;
    }
    body.setCollisionShape(&shape);
    changedSinceStep = true;
    if (record.inBulletWorld && body.getBroadphaseHandle()) {
        WakeTouching(record);  // their contacts go with them
        // The pairs' collision algorithms were chosen for the old shape.
        world->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(),
                                                                               dispatcher.get());
    }
}

void PhysicsWorldImpl::SyncPose(PhysicsBodyRecord& record) {
    const std::uint64_t version = record.object->PoseVersion();
    if (version == record.poseVersion) {
        return;
    }
    record.poseVersion = version;
    changedSinceStep = true;
    const btTransform pose = ToBullet(record.object->Position(), record.object->Rotation());
    btRigidBody& body = *record.body;
    if (record.role == BodyRole::Fixed && !(pose == body.getWorldTransform())) {
        StartMoving(record);
    }
    record.motion->setWorldTransform(pose);
    body.setWorldTransform(pose);
    if (record.Dynamic()) {
        // A dynamic body moved by its transform is teleported, velocity kept.
        body.setInterpolationWorldTransform(pose);
        body.activate(true);
    }
    if (record.inBulletWorld) {
        world->updateSingleAabb(&body);
    }
}

void PhysicsWorldImpl::ApplyConstantForces() {
    if (ConstantForce::EnabledCount() == 0) {
        return;
    }
    for (auto& record : records) {
        if (!record->Dynamic() || !record->inBulletWorld) {
            continue;
        }
        for (ConstantForce* constant : record->object->GetAll<ConstantForce>()) {
            if (!constant->IsActiveAndEnabled()) {
                continue;
            }
            const quat rotation = record->object->Rotation();
            record->body->applyCentralForce(ToBullet(constant->force + rotation * constant->relativeForce));
            record->body->applyTorque(ToBullet(constant->torque + rotation * constant->relativeTorque));
            record->body->activate(true);
        }
    }
}

void PhysicsWorldImpl::WriteBack() {
    std::vector<std::pair<int, PhysicsBodyRecord*>> moved;
    for (auto& record : records) {
        if (record->Dynamic() && record->inBulletWorld && record->body->isActive()) {
            moved.emplace_back(Depth(*record->object), record.get());
        }
    }
    // Parents first: writing a parent moves its children, whose own poses are written after.
    std::stable_sort(moved.begin(), moved.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, record] : moved) {
        const btTransform& pose = record->body->getWorldTransform();
        record->object->SetPosition(FromBullet(pose.getOrigin()));
        record->object->SetRotation(FromBullet(pose.getRotation()));
    }
    for (auto& [depth, record] : moved) {
        record->poseVersion = record->object->PoseVersion();
        // The body carried its colliders along: their places in its frame are as synced before the step.
        // Left stale, the next sync would rebuild them and wake the body, and no body would ever sleep.
        for (std::size_t i = 0; i < record->colliders.size(); ++i) {
            record->children[i].poseVersion = record->colliders[i]->GetObject().PoseVersion();
        }
    }
}

// The world

PhysicsWorld::PhysicsWorld(Scene& scene, PhysicsSettings settings)
    : _impl(std::make_unique<PhysicsWorldImpl>(*this, scene, settings)) {
    Worlds().push_back(this);
    _impl->AdoptEnabled();
}

PhysicsWorld::~PhysicsWorld() {
    std::erase(Worlds(), this);
}

PhysicsWorld* PhysicsWorld::Of(const Scene& scene) {
    for (PhysicsWorld* world : Worlds()) {
        if (&world->_impl->scene == &scene) {
            return world;
        }
    }
    return nullptr;
}

void PhysicsWorld::Step() {
    PhysicsWorldImpl& impl = *_impl;
    impl.Sync();
    impl.ApplyConstantForces();
    const bool unchanged = !impl.changedSinceStep;
    impl.changedSinceStep = false;  // what the step and its callbacks change counts for the next one
    std::map<PairKey, PhysicsPair> touching;
    if (impl.StandsStill(unchanged)) {
        impl.StepStillWorld(touching);
    } else {
        impl.world->stepSimulation(impl.settings.fixedStep, 0, impl.settings.fixedStep);
        impl.HoldHardLimits();
        impl.WriteBack();
        impl.CollectPairs(touching);
    }
    impl.SettleMovedColliders();
    impl.lastStepUnchanged = unchanged;
    impl.boundsStale = true;
    ++impl.stepCount;
    impl.DeliverContacts(std::move(touching));
}

float PhysicsWorld::FixedStep() const {
    return _impl->settings.fixedStep;
}

std::uint64_t PhysicsWorld::StepCount() const {
    return _impl->stepCount;
}

vec3 PhysicsWorld::Gravity() const {
    return _impl->settings.gravity;
}

void PhysicsWorld::SetGravity(vec3 gravity) {
    _impl->settings.gravity = gravity;
    _impl->world->setGravity(ToBullet(gravity));
    _impl->changedSinceStep = true;
    for (auto& record : _impl->records) {
        _impl->ApplyGravity(*record);
        record->body->activate(true);
    }
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
        Log::Error("Physics layers are 0 to 31; got {} and {}", layerA, layerB);
        return;
    }
    auto set = [&](int row, int column) {
        if (collide) {
            _impl->layerMatrix[row] |= 1u << column;
        } else {
            _impl->layerMatrix[row] &= ~(1u << column);
        }
    };
    set(layerA, layerB);
    set(layerB, layerA);
    _impl->changedSinceStep = true;
    // Pairs already found are kept by the broad phase; contacts filter by the matrix too.
}

namespace {
std::pair<const PhysicsBodyRecord*, const PhysicsBodyRecord*> ApartKey(const PhysicsBodyRecord* a,
                                                                       const PhysicsBodyRecord* b) {
    return a < b ? std::pair(a, b) : std::pair(b, a);
}
}  // namespace

bool PhysicsWorldImpl::KeptApart(const PhysicsBodyRecord& a, const PhysicsBodyRecord& b) const {
    if (keptApart.empty()) {
        return false;
    }
    return keptApart.contains(ApartKey(&a, &b));
}

void PhysicsWorld::IgnoreCollision(Rigidbody& a, Rigidbody& b) {
    PhysicsBodyRecord* recordA = a._record;
    PhysicsBodyRecord* recordB = b._record;
    if (!recordA || !recordB || recordA == recordB) {
        Log::Warning("IgnoreCollision needs two bodies of this world");
        return;
    }
    _impl->keptApart.insert(ApartKey(recordA, recordB));
    _impl->changedSinceStep = true;
    // Two bodies asleep against each other would lie on as they were.
    for (PhysicsBodyRecord* record : {recordA, recordB}) {
        if (record->Dynamic()) {
            record->body->activate(true);
        }
    }
    // A pair the broad phase has already found would go on colliding.
    btBroadphaseProxy* proxyA = recordA->body->getBroadphaseHandle();
    btBroadphaseProxy* proxyB = recordB->body->getBroadphaseHandle();
    if (recordA->inBulletWorld && recordB->inBulletWorld && proxyA && proxyB) {
        _impl->world->getPairCache()->removeOverlappingPair(proxyA, proxyB, _impl->dispatcher.get());
    }
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
        return false;
    }
    return (_impl->layerMatrix[layerA] >> layerB) & 1u;
}

void PhysicsWorld::SyncTransforms() {
    _impl->Sync();
    if (_impl->boundsStale) {
        _impl->world->updateAabbs();
        _impl->boundsStale = false;
    }
}

Object* RaycastHit::GetObject() const {
    return collider ? &collider->GetObject() : nullptr;
}

}  // namespace jv
