/*
 * Builds the Bullet shape for one collider, with the scale baked into its dimensions or vertices.
 * When only the scale has changed, SyncShapes tries ResizeChildShape first and falls back to
 * BuildChildShape if that returns false. The answer of WantsConvexShape is kept in child.convex,
 * so a later sync can tell that a change in the body or collider calls for another kind of shape.
 */
#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsInternal.h"

namespace jv {
namespace {

constexpr float kSmallestSize = 1e-4f;  // metres; a zero scale still gives a valid shape

float MaxAbs(vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

std::unique_ptr<btCollisionShape> CapsuleShape(const CapsuleCollider& capsule, vec3 scale) {
    const int axis = static_cast<int>(capsule.Direction());
    float crossScale = 0.0f;
    for (int other = 0; other < 3; ++other) {
        if (other != axis) {
            crossScale = std::max(crossScale, std::abs(scale[other]));
        }
    }
    const float radius = std::max(capsule.Radius() * crossScale, kSmallestSize);
    const float height = capsule.Height() * std::abs(scale[axis]);
    // Height counts the round caps, while Bullet wants the distance between their centres. Radius
    // 0.5 and height 2 along Y with scale (1, 3, 2) give radius 1, height 6 and cylinder 4. A
    // height below two radii leaves a sphere.
    const float cylinder = std::max(height - 2.0f * radius, 0.0f);
    switch (capsule.Direction()) {
        case Axis::X:
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case Axis::Z:
            return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        case Axis::Y:
            break;
    }
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

void MeshShape(PhysicsChildShape& child, const MeshCollider& collider, vec3 scale, bool convex) {
    const MeshData* mesh = collider.Mesh().get();
    if (!mesh || mesh->Empty()) {
        // A placeholder rather than null, so the compound's children stay in step with the
        // record's colliders and an index means the same in both.
        child.shape = std::make_unique<btEmptyShape>();
        return;
    }
    const auto point = [&](std::uint32_t index) { return ToBullet(mesh->vertices[index].position * scale); };
    if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (std::uint32_t index : mesh->indices) {
            // Passing false puts off the bounds until recalcLocalAabb, instead of updating them
            // for every point. Vertices shared by triangles are added repeatedly;
            // optimizeConvexHull then reduces the points to those of the hull.
            hull->addPoint(point(index), false);
        }
        hull->recalcLocalAabb();
        hull->optimizeConvexHull();
        child.shape = std::move(hull);
        return;
    }
    child.triangles = std::make_unique<btTriangleMesh>();
    // One or two leftover indices are ignored: 7 indices make two triangles.
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        child.triangles->addTriangle(point(mesh->indices[i]), point(mesh->indices[i + 1]), point(mesh->indices[i + 2]));
    }
    // The shape refers to the triangle data without copying it, so child.triangles must live as
    // long as the shape.
    child.shape = std::make_unique<btBvhTriangleMeshShape>(child.triangles.get(), true);
}

}  // namespace

bool WantsConvexShape(const Collider& collider, bool dynamicBody) {
    if (collider.Kind() != ColliderKind::Mesh) {
        return true;
    }
    // Bullet's triangle mesh shape is meant for bodies that do not move dynamically, and it is a
    // hollow surface: something wholly inside a trigger would touch nothing.
    return dynamicBody || collider.IsTrigger() || static_cast<const MeshCollider&>(collider).Convex();
}

void BuildChildShape(PhysicsChildShape& child, const Collider& collider, vec3 scale, bool dynamicBody) {
    child.triangles.reset();
    child.convex = WantsConvexShape(collider, dynamicBody);
    switch (collider.Kind()) {
        case ColliderKind::Box: {
            // The absolute value accepts mirrored scales: size (2, 1, 0) with scale (-1, 2, 1)
            // gives half extents (1, 1, 0.0001).
            const vec3 half = glm::max(glm::abs(static_cast<const BoxCollider&>(collider).Size() * scale) * 0.5f,
                                       vec3(kSmallestSize));
            child.shape = std::make_unique<btBoxShape>(ToBullet(half));
            break;
        }
        case ColliderKind::Sphere: {
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 with scale (1,
            // -3, 2) becomes 1.5.
            const float radius = static_cast<const SphereCollider&>(collider).Radius() * MaxAbs(scale);
            child.shape = std::make_unique<btSphereShape>(std::max(radius, kSmallestSize));
            break;
        }
        case ColliderKind::Capsule:
            child.shape = CapsuleShape(static_cast<const CapsuleCollider&>(collider), scale);
            break;
        case ColliderKind::Mesh:
            MeshShape(child, static_cast<const MeshCollider&>(collider), scale, child.convex);
            break;
    }
}

bool ResizeChildShape(PhysicsChildShape& child, const Collider& collider, vec3 scale) {
    if (collider.Kind() != ColliderKind::Sphere || !child.shape ||
        child.shape->getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
        return false;
    }
    const float radius = static_cast<const SphereCollider&>(collider).Radius() * MaxAbs(scale);
    // Changes the shape in place, so pointers to it stay valid. The radius must be worked out as
    // in BuildChildShape, or a sphere's size would depend on which path it took.
    static_cast<btSphereShape&>(*child.shape).setUnscaledRadius(std::max(radius, kSmallestSize));
    child.scale = scale;
    return true;
}

}  // namespace jv
