#pragma once
// Colliders: the shapes of the physics world, as components.
//
// A collider lives in the world while it is active and enabled, and takes its pose from its object's world
// transform, scale included (a box is its size times the lossy scale; a sphere's radius grows with the largest
// axis; a capsule's radius with the larger of its two cross axes). A collider moves with the nearest enabled
// Rigidbody on its object or an ancestor; several colliders under one body make a compound. A collider with
// no Rigidbody is moved by its transform alone (tweens, clips, splines) and still meets other colliders.
//
// A trigger takes part in no collision response; it reports enter, stay and exit (PhysicsEvents.h).
// Concave mesh colliders suit static and kinematic use; under a dynamic body a mesh is used as its convex hull.
//
// Changing a setting while the collider is in the world takes effect at the next step or query.

#include <cstdint>
#include <memory>

#include "engine/math/Space.h"
#include "engine/render/Bounds.h"
#include "engine/render/MeshData.h"
#include "engine/scene/Component.h"

namespace jv {

class Rigidbody;
class PhysicsWorld;
struct PhysicsBodyRecord;

enum class ColliderKind { Box, Sphere, Capsule, Mesh };
class Collider : public Component {
public:
    ColliderKind Kind() const { return _kind; }
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    vec3 Center() const { return _center; }  // local to the object, metres before scale
    void SetCenter(vec3 center);

    // The body this collider moves with while in the world, or null.
    Rigidbody* AttachedRigidbody() const;
    // World-space box around the shape as the world last placed it; empty while not in the world.
    Bounds WorldBounds() const;
    bool InWorld() const { return _record != nullptr; }

protected:
    Collider(ColliderKind kind, vec3 center, bool trigger);
    void OnEnable() override;
    void OnDisable() override;
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;

    ColliderKind _kind;
    vec3 _center;
    bool _trigger;
    std::uint64_t _serial;            // registration order, for a stable event order
    std::uint64_t _shapeVersion = 1;  // moves on with each setting change
    PhysicsWorld* _world = nullptr;
    PhysicsBodyRecord* _record = nullptr;
};

struct BoxColliderSettings {
    vec3 center{0.0f};  // metres, object space
    vec3 size{1.0f};    // metres, full edge lengths
    bool isTrigger = false;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(BoxColliderSettings settings = {});
    vec3 Size() const { return _size; }
    void SetSize(vec3 size);

private:
    vec3 _size;
};

struct SphereColliderSettings {
    vec3 center{0.0f};    // metres, object space
    float radius = 0.5f;  // metres
    bool isTrigger = false;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(SphereColliderSettings settings = {});
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    float _radius;
};

struct CapsuleColliderSettings {
    vec3 center{0.0f};         // metres, object space
    float radius = 0.5f;       // metres
    float height = 2.0f;       // metres, end to end, caps included
    Axis direction = Axis::Y;  // the long axis
    bool isTrigger = false;
};

class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(CapsuleColliderSettings settings = {});
    float Radius() const { return _radius; }
    float Height() const { return _height; }
    Axis Direction() const { return _direction; }
    void SetRadius(float radius);
    void SetHeight(float height);

private:
    float _radius;
    float _height;
    Axis _direction;
};

struct MeshColliderSettings {
    std::shared_ptr<const MeshData> mesh;  // object space; shared with the renderer
    bool convex = false;                   // use the convex hull of the vertices
    bool isTrigger = false;                // a trigger mesh is always used as its convex hull
};

class MeshCollider : public Collider {
public:
    explicit MeshCollider(MeshColliderSettings settings = {});
    const std::shared_ptr<const MeshData>& Mesh() const { return _mesh; }
    bool Convex() const { return _convex; }
    void SetMesh(std::shared_ptr<const MeshData> mesh);
    void SetConvex(bool convex);

private:
    std::shared_ptr<const MeshData> _mesh;
    bool _convex;
};

}  // namespace jv
