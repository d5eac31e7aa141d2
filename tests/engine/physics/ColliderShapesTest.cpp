/*
 * Measures colliders from outside: mostly by casting a ray and comparing the hit distance with one
 * worked out by hand, and in two tests by letting a body come to rest on them. Each scene is
 * declared before the world built on it, so the world is destroyed first. Several checks follow a
 * change of size, scale or position with no step in between, so they also require that queries see
 * such a change at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace jv {
namespace {

// A flat square of two triangles, `half` metres each way from the origin, at y = 0.
std::shared_ptr<MeshData> Floor(float half) {
    auto mesh = std::make_shared<MeshData>();
    for (vec3 corner : {vec3(-half, 0, -half), vec3(half, 0, -half), vec3(half, 0, half), vec3(-half, 0, half)}) {
        mesh->vertices.push_back({.position = corner});
    }
    // Both triangles wind so that their normals point up. For the first, with h for half, (2h, 0,
    // 2h) x (2h, 0, 0) = (0, 4h², 0).
    mesh->indices = {0, 2, 1, 0, 3, 2};
    return mesh;
}

// A unit cube's corners, as a mesh whose hull is the cube.
std::shared_ptr<MeshData> Cube() {
    auto mesh = std::make_shared<MeshData>();
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the side on x, y and z: i = 5 gives (0.5, -0.5, 0.5).
        mesh->vertices.push_back({.position = vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f)});
    }
    // Four triangles that do not close the cube, but between them name all eight corners, which is
    // all the hull needs.
    mesh->indices = {0, 1, 2, 3, 4, 5, 6, 7, 0, 2, 4, 6};
    return mesh;
}

// One row of the table. build gets a fresh object and adds the collider, after any scaling.
struct ShapeCase {
    std::string name;
    std::function<void(Object&)> build;
    Ray ray;
    float distance;  // expected, metres
};

TEST(ColliderShapes, RaysMeetEachShapeWhereItsSizeAndItsObjectsScaleSay) {
    const Ray fromSide{vec3(-10.0f, 0.0f, 0.0f), kRight};
    const Ray fromAbove{vec3(0.0f, 10.0f, 0.0f), -kUp};
    // Both rays start 10 m from the origin, so the distance is 10 less the shape's reach towards
    // the ray. The box centred at x = -1 reaches to -1.5, giving 8.5. A capsule's height includes
    // its round ends: 4 m along x reaches 2 m, giving 8.
    const ShapeCase cases[] = {
        {"box", [](Object& o) { o.Add<BoxCollider>(BoxColliderSettings{.size = vec3(2.0f)}); }, fromSide, 9.0f},
        {"scaled box",
         [](Object& o) {
             // Half of 1 m times 3 is 1.5 m, so the ray meets the box at 8.5.
             o.SetLocalScale(vec3(3.0f, 1.0f, 1.0f));
             o.Add<BoxCollider>();
         },
         fromSide, 8.5f},
        {"centred box", [](Object& o) { o.Add<BoxCollider>(BoxColliderSettings{.center = vec3(-1, 0, 0)}); }, fromSide,
         8.5f},
        {"sphere", [](Object& o) { o.Add<SphereCollider>(SphereColliderSettings{.radius = 2.0f}); }, fromSide, 8.0f},
        {"capsule side", [](Object& o) { o.Add<CapsuleCollider>(); }, fromSide, 9.5f},
        {"capsule end", [](Object& o) { o.Add<CapsuleCollider>(); }, fromAbove, 9.0f},
        {"capsule along x",
         [](Object& o) { o.Add<CapsuleCollider>(CapsuleColliderSettings{.height = 4.0f, .direction = Axis::X}); },
         fromSide, 8.0f},
        {"mesh", [](Object& o) { o.Add<MeshCollider>(MeshColliderSettings{.mesh = Floor(5.0f)}); }, fromAbove, 10.0f},
        {"convex mesh", [](Object& o) { o.Add<MeshCollider>(MeshColliderSettings{.mesh = Cube(), .convex = true}); },
         fromAbove, 9.5f},
    };
    for (const ShapeCase& shape : cases) {
        // A new world for each case, or colliders of earlier cases would stop the ray first.
        Scene scene;
        PhysicsWorld world(scene);
        Object& object = scene.CreateObject(shape.name);
        shape.build(object);
        RaycastHit hit;
        ASSERT_TRUE(world.Raycast(shape.ray, hit)) << shape.name;
        EXPECT_NEAR(hit.distance, shape.distance, 0.05f) << shape.name;
    }
}

TEST(ColliderShapes, ChangingASizeOrScaleReshapesTheColliderInTheWorld) {
    Scene scene;
    PhysicsWorld world(scene);
    Object& object = scene.CreateObject("Balloon");
    SphereCollider& sphere = object.Add<SphereCollider>();
    const Ray ray{vec3(-10.0f, 0.0f, 0.0f), kRight};
    RaycastHit hit;
    sphere.SetRadius(1.5f);
    ASSERT_TRUE(world.Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
    // Scale and radius multiply: 2 x 1.5 = 3 m, so the hit moves from 8.5 to 7.
    object.SetLocalScale(vec3(2.0f));
    ASSERT_TRUE(world.Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
}

TEST(ColliderShapes, ABodyRestsOnAStaticMeshAndADynamicMeshFallsAsItsHull) {
    Scene scene;
    PhysicsWorld world(scene);
    Object& floor = scene.CreateObject("Floor");
    floor.Add<MeshCollider>(MeshColliderSettings{.mesh = Floor(10.0f)});
    Object& crate = scene.CreateObject("Crate");
    crate.SetPosition(vec3(0.0f, 2.0f, 0.0f));
    crate.Add<MeshCollider>(MeshColliderSettings{.mesh = Cube()});  // concave by setting; a hull under a body
    crate.Add<Rigidbody>();
    // Three seconds. The fall of 1.5 m takes about 0.55 s, and the rest is for settling.
    for (int step = 0; step < 150; ++step) {
        world.Step();
    }
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.06f);
}

// A collider away from its object's origin on an object without a body: the world keeps it where the
// centre, the object's turn and its moves put it, and bodies meet it there.
TEST(ColliderShapes, ACentredColliderWithoutABodyStandsWhereItsObjectAndCentrePutIt) {
    Scene scene;
    PhysicsWorld world(scene);
    Object& shelf = scene.CreateObject("Shelf");
    shelf.SetPosition(vec3(2.0f, 0.0f, 0.0f));
    shelf.SetEuler(vec3(0.0f, 90.0f, 0.0f));  // its z along the world's x
    auto& box = shelf.Add<BoxCollider>(BoxColliderSettings{.center = vec3(0, 0, 1), .size = vec3(1.0f, 0.2f, 3.0f)});
    const auto expectBounds = [&](vec3 min, vec3 max, const char* when) {
        // Brings the changed transform and centre into the world without a step, so the bounds
        // read next are current.
        world.SyncTransforms();
        const Bounds bounds = box.WorldBounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(bounds.min[axis], min[axis], 0.05f) << when << ", axis " << axis;
            EXPECT_NEAR(bounds.max[axis], max[axis], 0.05f) << when << ", axis " << axis;
        }
    };
    // The turn lays the box's z along x: its centre is at 2 + 1 = 3 and its 3 m length spans 1.5
    // to 4.5, while its 1 m width lies along z.
    expectBounds(vec3(1.5f, -0.1f, -0.5f), vec3(4.5f, 0.1f, 0.5f), "placed");

    Object& ball = scene.CreateObject("Ball");
    // x = 4 is over the shelf only thanks to the centre: a box centred on the object would end at
    // 3.5 and let the ball fall past.
    ball.SetPosition(vec3(4.0f, 1.0f, 0.0f));
    ball.Add<SphereCollider>(SphereColliderSettings{.radius = 0.25f});
    ball.Add<Rigidbody>();
    for (int step = 0; step < 100; ++step) {
        world.Step();
    }
    EXPECT_NEAR(ball.Position().y, 0.35f, 0.03f);  // resting on the shelf's top

    // The centre is now at x = 2 - 1 = 1, so the box spans -0.5 to 2.5.
    box.SetCenter(vec3(0, 0, -1));
    expectBounds(vec3(-0.5f, -0.1f, -0.5f), vec3(2.5f, 0.1f, 0.5f), "centre changed");
    shelf.SetPosition(vec3(2.0f, -1.0f, 3.0f));
    expectBounds(vec3(-0.5f, -1.1f, 2.5f), vec3(2.5f, -0.9f, 3.5f), "moved");
    RaycastHit hit;
    // The shelf's top is now at -1 + 0.1 = -0.9, which is 5.9 m below the ray's start.
    ASSERT_TRUE(world.Raycast({vec3(0.0f, 5.0f, 3.0f), -kUp}, hit));
    EXPECT_EQ(hit.collider, &box);
    EXPECT_NEAR(hit.distance, 5.9f, 0.01f);
}

}  // namespace
}  // namespace jv
