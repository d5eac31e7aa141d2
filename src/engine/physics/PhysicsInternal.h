#pragma once
// The world's private parts, shared by the physics .cpp files only. Library types are declared, never
// included, so that this header stays light.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionShape;
class btCompoundShape;
class btConstraintSolver;
class btDefaultMotionState;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btRigidBody;
class btTriangleMesh;
class btVector3;
class btQuaternion;
class btTransform;
class btCollisionObject;
class btTypedConstraint;

namespace jv {

class Scene;

btVector3 ToBullet(vec3 v);
vec3 FromBullet(const btVector3& v);
btQuaternion ToBullet(quat q);
quat FromBullet(const btQuaternion& q);
btTransform ToBullet(vec3 position, quat rotation);

struct PhysicsChildShape {
    PhysicsChildShape();
    PhysicsChildShape(PhysicsChildShape&&) noexcept;
    PhysicsChildShape& operator=(PhysicsChildShape&&) noexcept;
    ~PhysicsChildShape();

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;  // the data a concave mesh shape points into
    vec3 scale{0.0f};
    bool convex = true;
    std::uint64_t shapeVersion = 0;
    std::uint64_t poseVersion = 0;
};

enum class BodyRole {
    Fixed,    // a solid collider without a body: moved by its transform, else at rest
    Trigger,  // one trigger collider: moved by its transform
    Body,     // a Rigidbody and its solid colliders
};

struct PhysicsBodyRecord {
    PhysicsBodyRecord();
    ~PhysicsBodyRecord();

    BodyRole role = BodyRole::Fixed;
    Object* object = nullptr;        // the body's object: the Rigidbody's, else the collider's
    Rigidbody* rigidbody = nullptr;  // Body: the owner; Trigger: the body it belongs to, or null
    std::vector<Collider*> colliders;
    std::vector<PhysicsChildShape> children;  // one a collider, same order
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    std::uint64_t poseVersion = 0;  // the object's pose version when the body and object last agreed
    bool inBulletWorld = false;
    bool frozen = false;  // a dynamic body held still by its paused scope
    // A collider without a body stands still as a static object of the library, so that the bodies lying
    // on it can fall asleep. Moved by its transform it is a kinematic body, which wakes what it touches and
    // pushes with the velocity of its motion, until it has stood still for a while (SettleMovedColliders).
    bool moving = false;
    int stillSteps = 0;  // steps since a moving collider was last moved
    vec3 frozenVelocity{0.0f};
    vec3 frozenAngularVelocity{0.0f};

    bool Dynamic() const;
    bool TransformDriven() const { return !Dynamic(); }
    // A collider without a body that is not moving now: the library holds it static.
    bool AtRest() const { return role == BodyRole::Fixed && !moving; }
};

struct PhysicsJointRecord {
    PhysicsJointRecord();
    ~PhysicsJointRecord();

    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;  // null until both bodies are in the world
    PhysicsBodyRecord* a = nullptr;
    PhysicsBodyRecord* b = nullptr;  // null: held to the world
};

// Two colliders in touch during a step, keyed by their serials, lower first.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;
struct PhysicsPair {
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    Collision contact;  // as seen by a
};

struct PhysicsWorldImpl {
    PhysicsWorldImpl(PhysicsWorld& owner, Scene& scene, PhysicsSettings settings);
    ~PhysicsWorldImpl();

    PhysicsWorld& owner;
    Scene& scene;
    PhysicsSettings settings;
    std::uint64_t stepCount = 0;
    // Whether some body's bounds in the broad phase may differ from what its pose, shape and flags give
    // now: true after a step (the library finds pairs before it moves the bodies) and after any change
    // made here. A query brings them up to date only then, so that queries in a row pay for it once.
    bool boundsStale = true;
    // Whether anything that a step reads may have changed since the last step began: a body added, removed
    // or rebuilt, a pose, shape or setting, the layers or gravity. A world where nothing moves and nothing
    // changed steps to where it stands (StepStillWorld).
    bool changedSinceStep = true;
    bool lastStepUnchanged = false;          // the last step began with nothing changed
    std::uint32_t layerMatrix[kLayerCount];  // bit b of row a: layers a and b meet

    std::unique_ptr<btCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btConstraintSolver> solver;
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    std::vector<std::unique_ptr<PhysicsBodyRecord>> records;  // in the order they entered
    std::vector<std::unique_ptr<PhysicsJointRecord>> joints;  // in the order they were enabled
    std::map<PairKey, PhysicsPair> pairs;                     // touching after the last step
    // Pairs of bodies kept from colliding (IgnoreCollision), the lower address first.
    std::set<std::pair<const PhysicsBodyRecord*, const PhysicsBodyRecord*>> keptApart;

    // Registration
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddRigidbody(Rigidbody& rigidbody);
    void RemoveRigidbody(Rigidbody& rigidbody);
    void AdoptEnabled();
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    PhysicsJointRecord* JointRecordOf(const Joint& joint) const;

    // Joints
    void BuildJoints();
    void BuildJoint(PhysicsJointRecord& record);
    void UnbuildJoint(PhysicsJointRecord& record);
    void UnbuildJointsOf(const PhysicsBodyRecord& body);
    void ApplyHinge(PhysicsJointRecord& record);
    void HoldHardLimits();

    // Records
    PhysicsBodyRecord& NewRecord(BodyRole role, Object& object, Rigidbody* rigidbody);
    void DestroyRecord(PhysicsBodyRecord& record);
    void AttachCollider(PhysicsBodyRecord& record, Collider& collider);
    void DetachCollider(PhysicsBodyRecord& record, Collider& collider);
    void RebuildBody(PhysicsBodyRecord& record);
    void InsertBody(PhysicsBodyRecord& record);
    void RemoveBody(PhysicsBodyRecord& record);
    void ApplyRigidbodySettings(PhysicsBodyRecord& record);
    void ApplyGravity(PhysicsBodyRecord& record);
    void ApplyMotionKind(PhysicsBodyRecord& record);
    // A collider without a body moved by its transform: kinematic from now on, waking what it touches.
    void StartMoving(PhysicsBodyRecord& record);
    // Takes back to rest the colliders without a body that have stood still long enough.
    void SettleMovedColliders();
    // Wakes the sleeping bodies that touch this one: it is about to move, change or go, and they would
    // otherwise lie on as they were (in the air, or inside it).
    void WakeTouching(const PhysicsBodyRecord& record);

    // Stepping
    void Sync();
    static bool ShapesChanged(const PhysicsBodyRecord& record);
    void SyncShapes(PhysicsBodyRecord& record);
    void UseTheLoneShapeDirectly(PhysicsBodyRecord& record, bool cleanPairs = false);
    // Makes `shape` the body's and drops its pairs' collision algorithms when it changed, or when asked.
    void SetCollisionShape(PhysicsBodyRecord& record, btCollisionShape& shape, bool cleanPairs = false);
    void SyncPose(PhysicsBodyRecord& record);
    void SyncFreeze(PhysicsBodyRecord& record);
    void ApplyConstantForces();
    void WriteBack();
    void CollectPairs(std::map<PairKey, PhysicsPair>& touching);
    // Whether a step now would leave every body and contact as it stands: nothing dynamic, no joint, and
    // nothing changed since before the last step (whose kinematic velocities and contacts are then those of
    // still bodies already). StepStillWorld then does what such a step does.
    bool StandsStill(bool unchangedNow) const;
    void StepStillWorld(std::map<PairKey, PhysicsPair>& touching);
    // Takes the pairs found by CollectPairs as the ones touching now.
    void DeliverContacts(std::map<PairKey, PhysicsPair>&& touching);

    // Lookup
    static PhysicsBodyRecord* RecordOf(const btCollisionObject* object);
    static Collider* ColliderAt(const PhysicsBodyRecord& record, int childIndex);
    static std::uint64_t SerialOf(const Collider& collider) { return collider._serial; }
    bool Meets(const Collider& a, const Collider& b) const;
    bool KeptApart(const PhysicsBodyRecord& a, const PhysicsBodyRecord& b) const;
    bool PassesQuery(const Collider& collider, std::uint32_t layerMask, QueryTriggers triggers) const;
};

// Builds the shape of one collider, sized by the scale of its object as seen from its body's frame.
void BuildChildShape(PhysicsChildShape& child, const Collider& collider, vec3 scale, bool dynamicBody);
bool WantsConvexShape(const Collider& collider, bool dynamicBody);
// Gives the child shape the size that `scale` calls for in place, where its kind allows (a sphere): the
// pairs keep their collision algorithms and contacts, as they would for a body that moved. False when
// the shape must be built anew.
bool ResizeChildShape(PhysicsChildShape& child, const Collider& collider, vec3 scale);
// The nearest enabled body in the world on the collider's object or an ancestor.
Rigidbody* FindRigidbodyFor(const Collider& collider);

}  // namespace jv
