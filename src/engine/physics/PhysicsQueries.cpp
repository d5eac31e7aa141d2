/*
 * Answers ray and overlap questions against the Bullet world without stepping it. Every cast goes
 * through CastRay and every volume test through Overlap; both call SyncTransforms first, so poses
 * and bounds match the scene, then hand Bullet a collector on the stack. The collector's callbacks
 * turn raw results back into Colliders through the record behind each body's user pointer. Layers
 * and triggers are judged per collider by PassesQuery, because one body may carry several
 * colliders that differ in both.
 */
#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/Object.h"

namespace jv {
namespace {

constexpr float kLongestRay = 100000.0f;  // metres; an unlimited ray stops here

struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(const PhysicsWorldImpl& impl, const Ray& ray, float length, std::uint32_t mask, QueryTriggers triggers,
                 bool all)
        : impl(impl), ray(ray), length(length), mask(mask), triggers(triggers), all(all) {}

    // Replaces Bullet's own group and mask test, so the layer mask plays no part until
    // addSingleResult knows which collider was struck.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PhysicsWorldImpl::RecordOf(static_cast<btCollisionObject*>(proxy->m_clientObject)) != nullptr;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const PhysicsBodyRecord* record = PhysicsWorldImpl::RecordOf(result.m_collisionObject);
        // For a compound of convex shapes Bullet puts the child's index here; for a triangle mesh
        // it is a triangle number. A lone convex shape gives no info at all, and ColliderAt
        // ignores the number when the record has one collider.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        Collider* collider = record ? PhysicsWorldImpl::ColliderAt(*record, child) : nullptr;
        if (!collider || !impl.PassesQuery(*collider, mask, triggers)) {
            return m_closestHitFraction;  // ignored: keep looking as before
        }
        btVector3 normal = result.m_hitNormalLocal;
        // A normal in the body's frame only needs the rotation; applying the whole transform would
        // add the body's position to it.
        if (!normalInWorldSpace) {
            normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
        }
        RaycastHit hit;
        hit.collider = collider;
        hit.rigidbody = collider->AttachedRigidbody();
        // The fraction runs over the whole cast, so 0.25 of a 40 m ray is 10 m. This holds only
        // because CastRay passes a ray of unit direction and the same length it gave to rayTest.
        hit.distance = result.m_hitFraction * length;
        hit.point = ray.At(hit.distance);
        hit.normal = SafeNormalize(FromBullet(normal));
        // Leaving m_closestHitFraction at its starting value of 1 keeps the ray at full length, so
        // bodies behind this hit are still reported.
        if (all) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        // Shortening the fraction makes Bullet drop whatever lies farther away, so a later hit is
        // a nearer one and replaces the single entry.
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        hits.assign(1, hit);
        return result.m_hitFraction;
    }

    const PhysicsWorldImpl& impl;
    Ray ray;
    float length;
    std::uint32_t mask;
    QueryTriggers triggers;
    bool all;
    std::vector<RaycastHit> hits;
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const PhysicsWorldImpl& impl, const btCollisionObject& probe, std::uint32_t mask,
                     QueryTriggers triggers, bool firstOnly)
        : impl(impl), probe(probe), mask(mask), triggers(triggers), firstOnly(firstOnly) {}

    // Skips the exact test for a body that could add nothing: once one is found when one is enough, or a
    // body of one collider that the query leaves out.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsBodyRecord* record =
            PhysicsWorldImpl::RecordOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (!record || (firstOnly && !found.empty())) {
            return false;
        }
        // A body of several colliders cannot be judged here: only addSingleResult learns which
        // child was touched.
        return record->colliders.size() != 1 || impl.PassesQuery(*record->colliders.front(), mask, triggers);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int index0,
                             const btCollisionObjectWrapper* wrapper1, int, int index1) override {
        // Bullet also reports points where the shapes are close but still apart, with a positive
        // distance. Exact touching, at 0, counts as overlap.
        if (point.getDistance() > 0.0f) {
            return 0.0f;
        }
        // Bullet may pass the probe on either side. The wrapper and the index must be taken from
        // the same, other side, since the probe has no record.
        const bool probeFirst = wrapper0->getCollisionObject() == &probe;
        const btCollisionObjectWrapper* other = probeFirst ? wrapper1 : wrapper0;
        const int index = probeFirst ? index1 : index0;
        const PhysicsBodyRecord* record = PhysicsWorldImpl::RecordOf(other->getCollisionObject());
        Collider* collider = record ? PhysicsWorldImpl::ColliderAt(*record, index) : nullptr;
        // One collider can give several contact points, so it is added only once.
        if (collider && impl.PassesQuery(*collider, mask, triggers) &&
            std::find(found.begin(), found.end(), collider) == found.end()) {
            found.push_back(collider);
        }
        return 0.0f;
    }

    const PhysicsWorldImpl& impl;
    const btCollisionObject& probe;
    std::uint32_t mask;
    QueryTriggers triggers;
    bool firstOnly;
    std::vector<Collider*> found;
};

std::vector<RaycastHit> CastRay(PhysicsWorld& world, PhysicsWorldImpl& impl, const Ray& ray, float maxDistance,
                                std::uint32_t mask, QueryTriggers triggers, bool all) {
    world.SyncTransforms();
    // The cap also turns an infinite maxDistance into a finite end point, which Bullet needs for
    // its arithmetic.
    const float length = std::min(maxDistance, kLongestRay);
    const vec3 direction = SafeNormalize(ray.direction, kForward);
    const Ray unit{ray.origin, direction};
    RayCollector collector(impl, unit, length, mask, triggers, all);
    impl.world->rayTest(ToBullet(unit.origin), ToBullet(unit.At(length)), collector);
    // Bullet reports hits in the order it visits bodies, not by distance. Equal distances keep the
    // order they were reported in.
    std::stable_sort(collector.hits.begin(), collector.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return collector.hits;
}

// Tests a temporary object that is never added to the world, so the shape and probe need to live
// only until contactTest returns. With firstOnly, rely only on whether the result is empty: which
// body is found first depends on the broad phase, and one body may still add several colliders.
std::vector<Collider*> Overlap(PhysicsWorld& world, PhysicsWorldImpl& impl, btCollisionShape& shape,
                               const btTransform& pose, std::uint32_t mask, QueryTriggers triggers,
                               bool firstOnly = false) {
    world.SyncTransforms();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector collector(impl, probe, mask, triggers, firstOnly);
    impl.world->contactTest(&probe, collector);
    // The same answer whatever order the broad phase found them in.
    std::sort(collector.found.begin(), collector.found.end(), [](const Collider* a, const Collider* b) {
        // Pointer values would sort differently from run to run.
        return PhysicsWorldImpl::SerialOf(*a) < PhysicsWorldImpl::SerialOf(*b);
    });
    return collector.found;
}

}  // namespace

bool PhysicsWorldImpl::PassesQuery(const Collider& collider, std::uint32_t layerMask, QueryTriggers triggers) const {
    if (triggers == QueryTriggers::Ignore && collider.IsTrigger()) {
        return false;
    }
    const int layer = collider.GetObject().Layer();
    // The range is checked before the shift, because shifting by a negative or too large count is
    // undefined. With mask 0x21, layer 5 passes (0x21 >> 5 is 1) and layer 3 does not (0x21 >> 3
    // is 4, whose lowest bit is 0).
    return layer >= 0 && layer < kLayerCount && ((layerMask >> layer) & 1u);
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                           QueryTriggers triggers) {
    const auto hits = CastRay(*this, *_impl, ray, maxDistance, layerMask, triggers, false);
    if (hits.empty()) {
        return false;
    }
    // Written only on success; after a miss the caller's hit keeps its old contents.
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                 QueryTriggers triggers) {
    return CastRay(*this, *_impl, ray, maxDistance, layerMask, triggers, true);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(vec3 center, float radius, std::uint32_t layerMask,
                                                   QueryTriggers triggers) {
    btSphereShape shape(std::max(radius, 0.0f));
    return Overlap(*this, *_impl, shape, ToBullet(center, quat(1.0f, 0.0f, 0.0f, 0.0f)), layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(vec3 center, vec3 halfExtents, quat rotation, std::uint32_t layerMask,
                                                QueryTriggers triggers) {
    // Negative extents become 0 instead of being mirrored: (1, -2, 1) is tested as (1, 0, 1).
    btBoxShape shape(ToBullet(glm::max(halfExtents, vec3(0.0f))));
    return Overlap(*this, *_impl, shape, ToBullet(center, rotation), layerMask, triggers);
}

bool PhysicsWorld::CheckBox(vec3 center, vec3 halfExtents, quat rotation, std::uint32_t layerMask,
                            QueryTriggers triggers) {
    btBoxShape shape(ToBullet(glm::max(halfExtents, vec3(0.0f))));
    return !Overlap(*this, *_impl, shape, ToBullet(center, rotation), layerMask, triggers, true).empty();
}

}  // namespace jv
