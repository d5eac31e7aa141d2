#pragma once
// The physics world of one scene: bodies, colliders, joints, contacts and queries.
//
// The frame loop calls Step once for each fixed step (50 a second): the world first takes every collider
// and kinematic body to its object's current transform, steps the simulation by exactly FixedStep, writes
// dynamic bodies' poses back to their objects, and then delivers trigger and collision callbacks
// (PhysicsEvents.h). Bodies in a paused scope stand still. The same scene and the same calls give the same
// steps: nothing here reads a clock or a random source. A world with no dynamic body, in which nothing has
// changed since before the last step, is not solved again: its contacts are those of the last step.
//
// A collider without a body is static until its transform or shape changes; it then moves as a kinematic
// body, waking and pushing what it touches, until it has stood still for half a second. Bodies that lie still
// for two seconds on such colliders, or on each other, fall asleep (Rigidbody::IsSleeping); kinematic bodies
// keep awake whatever they touch.
//
// Queries (ray casts, overlaps) first bring every collider to its object's current transform, so they see
// what was moved this frame, also while time stands still. Layers are the objects' layers (0..31); two
// colliders meet only when the layer matrix lets their layers meet. Queries take a mask, one bit a layer.
//
// Colliders, bodies and joints find the world of their scene themselves when they are enabled; a world made
// after them takes in those already enabled. Main thread only.

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/math/Space.h"
#include "engine/scene/Camera.h"

namespace jv {

class Scene;
class Object;
class Collider;
class Rigidbody;
class Joint;
struct PhysicsWorldImpl;

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr int kLayerCount = 32;
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

enum class QueryTriggers { Include, Ignore };

struct PhysicsSettings {
    vec3 gravity{0.0f, -9.81f, 0.0f};  // m/s²
    float fixedStep = 1.0f / 50.0f;    // seconds a step
    int solverIterations = 10;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, or null
    vec3 point{0.0f};
    vec3 normal{0.0f};
    float distance = 0.0f;  // metres from the ray's origin
    Object* GetObject() const;
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene, PhysicsSettings settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of a scene, or null.
    static PhysicsWorld* Of(const Scene& scene);

    void Step();
    float FixedStep() const;
    std::uint64_t StepCount() const;

    vec3 Gravity() const;
    void SetGravity(vec3 metresPerSecondSquared);

    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;
    // Keeps two bodies from colliding with each other, as a joint keeps the bodies it joins: the parts of a
    // rag doll whose shapes reach into a neighbour's that they are not joined to. Holds until either body
    // leaves the world.
    void IgnoreCollision(Rigidbody& a, Rigidbody& b);

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kUnlimited, std::uint32_t layerMask = kAllLayers,
                 QueryTriggers triggers = QueryTriggers::Include);
    // Every collider the ray meets, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited,
                                       std::uint32_t layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Include);
    std::vector<Collider*> OverlapSphere(vec3 center, float radius, std::uint32_t layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Include);
    std::vector<Collider*> OverlapBox(vec3 center, vec3 halfExtents, quat rotation = quat(1.0f, 0.0f, 0.0f, 0.0f),
                                      std::uint32_t layerMask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Include);
    // Whether OverlapBox would find anything; it stops at the first collider found.
    bool CheckBox(vec3 center, vec3 halfExtents, quat rotation = quat(1.0f, 0.0f, 0.0f, 0.0f),
                  std::uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Include);

    // Takes every collider and transform-driven body to its object's current pose. Steps and queries do it
    // themselves; call it only to read WorldBounds after moving objects.
    void SyncTransforms();

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;

    std::unique_ptr<PhysicsWorldImpl> _impl;
};

}  // namespace jv
