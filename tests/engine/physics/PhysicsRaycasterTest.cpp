#include "engine/physics/PhysicsRaycaster.h"

#include <gtest/gtest.h>

#include "engine/base/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace jv {
namespace {

struct Pressable : Component, IPointerDownHandler {
    int downs = 0;
    PointerEvent last;
    void OnPointerDown(PointerEvent& event) override {
        ++downs;
        last = event;
    }
};

// A finger on the screen finds the collider under it through the camera, with no physics step in between
// (time stands still), and after the collider was moved by its transform alone.
TEST(PhysicsRaycaster, FingerPicksTheColliderUnderItThroughTheCamera) {
    Scene scene;
    scene.MakeCurrent();
    PhysicsWorld world(scene);
    PhysicsRaycaster raycaster(world);
    EventSystem& events = EventSystem::Instance();
    events.Reset();
    events.AddRaycaster(raycaster);

    Object& eye = scene.CreateObject("Camera");
    eye.Add<Camera>();
    Object& near = scene.CreateObject("Near");
    near.SetPosition(vec3(0.0f, 0.0f, 5.0f));
    near.Add<BoxCollider>();
    Pressable& nearPress = near.Add<Pressable>();
    Object& far = scene.CreateObject("Far");
    far.SetPosition(vec3(0.0f, 0.0f, 9.0f));
    far.Add<BoxCollider>();
    Pressable& farPress = far.Add<Pressable>();
    scene.RunFrame();  // the handlers start

    const vec2 centre = Screen::Size() * 0.5f;
    events.PointerDown(1, centre);
    events.Update(0.0f);
    EXPECT_EQ(nearPress.downs, 1);
    EXPECT_EQ(farPress.downs, 0);
    EXPECT_EQ(nearPress.last.camera, eye.Get<Camera>());
    EXPECT_NEAR(nearPress.last.worldPosition.z, 4.5f, 1e-3f);
    events.PointerUp(1, centre);
    events.Update(0.1f);

    near.SetPosition(vec3(30.0f, 0.0f, 5.0f));
    events.PointerDown(1, centre);
    events.Update(0.2f);
    EXPECT_EQ(farPress.downs, 1);
    events.Reset();
}

}  // namespace
}  // namespace jv
