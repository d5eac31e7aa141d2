/*
 * Checks which camera Camera::Main() picks when several are enabled, across scenes as well as
 * within one. A tagged camera beats an untagged one, then the greater depth wins, then the one
 * enabled last. The answer follows later changes to depth and enabling.
 */
#include "engine/scene/Camera.h"

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace jv {
namespace {

Camera& AddCamera(Scene& scene, const char* name, float depth, bool tagged) {
    Object& object = scene.CreateObject(name);
    if (tagged) {
        object.SetTag("MainCamera");
    }
    return object.Add<Camera>(CameraSettings{.depth = depth});
}

// The root scene keeps its tagged camera while a mini-game's scene brings its own.
TEST(CameraMainTest, PicksTheTaggedCameraThatDrawsLast) {
    Scene root;
    Scene game;
    Camera& rootCamera = AddCamera(root, "Main Camera", 0.0f, true);
    // Depth 5 would win on depth alone; the tag of the camera at depth 0 outranks it.
    AddCamera(root, "Untagged overlay", 5.0f, false);
    EXPECT_EQ(Camera::Main(), &rootCamera);

    Camera& gameCamera = AddCamera(game, "Camera", 0.0f, true);
    EXPECT_EQ(Camera::Main(), &gameCamera) << "equal depth: the one enabled last";

    rootCamera.settings.depth = 1.0f;
    EXPECT_EQ(Camera::Main(), &rootCamera) << "a depth changed while enabled counts";

    rootCamera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &gameCamera);
    rootCamera.SetEnabled(true);
    rootCamera.settings.depth = 0.0f;
    EXPECT_EQ(Camera::Main(), &rootCamera) << "re-enabled, it is the latest again";

    gameCamera.GetObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &rootCamera);
}

TEST(CameraMainTest, WithoutATagTheHighestDepthWinsAndNoneGivesNull) {
    // Expects no camera left over from scenes that other tests have already destroyed.
    EXPECT_EQ(Camera::Main(), nullptr);
    Scene scene;
    AddCamera(scene, "Low", -1.0f, false);
    // Added between the other two, so neither first nor last place in creation order could explain
    // its win.
    Camera& high = AddCamera(scene, "High", 2.0f, false);
    AddCamera(scene, "Middle", 1.0f, false);
    EXPECT_EQ(Camera::Main(), &high);
    ASSERT_EQ(Camera::AllActive().size(), 3u);
    EXPECT_EQ(Camera::AllActive().back(), &high);
}

}  // namespace
}  // namespace jv
