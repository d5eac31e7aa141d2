#include "engine/draw/SceneDrawer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace jv {
namespace {

// Width over height of what a projection shows.
float AspectOf(const mat4& projection) {
    return projection[1][1] / projection[0][0];
}

// A picture drawn into a square texture stays square on a portrait screen; the screen's camera keeps the
// screen's shape.
TEST(SceneDrawerTest, ACameraDrawingIntoATextureTakesTheTexturesShape) {
    Scene scene;
    Camera& onScreen = scene.CreateObject("Screen camera").Add<Camera>(CameraSettings{.depth = 0.0f});
    Camera& intoTexture = scene.CreateObject("Texture camera").Add<Camera>(CameraSettings{.depth = 1.0f});
    intoTexture.targetTexture = std::make_shared<RenderTexture>(RenderTextureSettings{.size = {720, 720}});
    (void)onScreen;

    RenderFrame frame;
    SceneDrawer::Build(frame);

    ASSERT_EQ(frame.cameras.size(), 2u);
    const vec2 screen = Screen::Size();
    EXPECT_FLOAT_EQ(AspectOf(frame.cameras[0].projection), screen.x / screen.y);
    EXPECT_FLOAT_EQ(AspectOf(frame.cameras[1].projection), 1.0f);
}

}  // namespace
}  // namespace jv
