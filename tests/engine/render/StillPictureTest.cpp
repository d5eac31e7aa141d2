/*
 * Draws a fixed scene of toys and judges the picture by its colours, with no stored image to
 * compare against. BuildStill fills a StillScene with meshes, the items that point at them, a
 * camera and clouds; the test draws that frame, saves the picture and samples it. The same camera
 * then turns world points into pixels, so the toy positions and the checks have to change
 * together.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/ImageFile.h"

namespace jv::testing {
namespace {

constexpr glm::ivec2 Portrait{540, 960};

// Splits 0xRRGGBB into bytes and makes the colour opaque: 0xD6CCFA gives {214, 204, 250, 255}.
glm::u8vec4 Hex(std::uint32_t rgb) {
    return {(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255};
}

// Owns the meshes that the frame's items point at by raw pointer, so it must outlive each draw of
// the frame. Growing the vector or moving the struct moves only the shared pointers, so pointers
// returned by Keep stay valid.
struct StillScene {
    std::vector<std::shared_ptr<const Mesh>> meshes;
    RenderFrame frame;

    const Mesh* Keep(MeshData data) {
        meshes.push_back(Mesh::Create(std::move(data)));
        return meshes.back().get();
    }
    void Add(const Mesh* mesh, glm::vec3 at, Material material = {}) {
        frame.items.push_back({.mesh = mesh, .world = glm::translate(glm::mat4(1), at), .material = material});
    }
};

// The stall view: a few toys on lilac paving under the sun, a grass band behind, clouds.
StillScene BuildStill() {
    StillScene scene;
    CameraView camera;
    const glm::vec3 eye{0, 2.85f, -4.6f};
    const float pitch = glm::radians(13.0f);
    // Looks along +z, tilted 13 degrees down, a direction of about (0, -0.22, 0.97). The aspect
    // ratio on the next line has to match Portrait or the toys would be stretched.
    camera.view = glm::lookAtLH(eye, eye + glm::vec3(0, -std::sin(pitch), std::cos(pitch)), glm::vec3(0, 1, 0));
    camera.projection = glm::perspectiveLH_NO(glm::radians(50.0f), 540.0f / 960.0f, 0.3f, 300.0f);
    scene.frame.cameras.push_back(camera);
    scene.frame.lighting.clouds = {{{-12, 15, 90}, {9, 4, 5}}, {{16, 18, 110}, {12, 5, 6}}};

    const Material ground{.softShadow = true};
    scene.Add(scene.Keep(shapes::Ground(30, 30, {.colour = Hex(0xD6CCFA)})), {0, 0, 2}, ground);
    const Material far{.softShadow = true, .bend = true};
    // Lies 0.02 below the paving so that the two planes never share a height.
    scene.Add(scene.Keep(shapes::Ground(200, 50, {.colour = Hex(0x62CF4A)})), {0, -0.02f, 100}, far);

    const Mesh* ball = scene.Keep(shapes::Sphere(0.45f, 32, 20, {.colour = Hex(0xFF4757), .gloss = 0.9f}));
    const Mesh* balloon = scene.Keep(shapes::Sphere(0.35f, 32, 20, {.colour = Hex(0x2F9BFF), .gloss = 1.0f}));
    const Mesh* skin = scene.Keep(shapes::Sphere(0.4f, 24, 16, {.colour = Hex(0xFFCBA4), .gloss = 0.12f}));
    const Mesh* box =
        scene.Keep(shapes::RoundedBox({1.2f, 0.6f, 0.8f}, 0.2f, 3, {.colour = Hex(0x9B5CFF), .gloss = 0.9f}));
    const Mesh* crate =
        scene.Keep(shapes::RoundedBox({0.8f, 0.8f, 0.8f}, 0.25f, 3, {.colour = Hex(0xFFD22E), .gloss = 0.06f}));
    scene.Add(ball, {-0.9f, 0.45f, 1.5f}, {.perPixelLight = true});
    scene.Add(balloon, {0.9f, 1.6f, 2.0f}, {.perPixelLight = true});
    scene.Add(skin, {0.8f, 0.4f, 1.2f});
    scene.Add(box, {0.2f, 0.3f, 3.2f});
    scene.Add(crate, {-1.8f, 0.4f, 4.5f});
    scene.Add(ball, {2.2f, 0.45f, 6.0f});
    scene.frame.groundDiscs.push_back({.centre = {0.8f, 0, 1.2f}});
    return scene;
}

TEST_F(RenderFixture, StillPictureOfLitToysHasNoGreyAndNoBlack) {
    Open(Portrait);
    if (!_display) {
        return;
    }
    StillScene scene = BuildStill();
    Draw(scene.frame);  // the far shadow map is drawn on the first frame; draw twice like a game would
    const std::vector<std::uint8_t> picture = Draw(scene.frame);
    ASSERT_TRUE(WritePng("render-still.png", Portrait, picture));

    int black = 0;
    int grey = 0;
    int samples = 0;
    // Samples 60 rows of 34 pixels, 2040 in all, so the limit of samples / 50 lets at most 39 be
    // grey.
    for (int y = 4; y < Portrait.y; y += 16) {
        for (int x = 4; x < Portrait.x; x += 16) {
            const glm::ivec3 c = Pixel(picture, {x, y});
            black += glm::max(c.r, glm::max(c.g, c.b)) < 60 ? 1 : 0;
            grey += Saturation(c) < 12 ? 1 : 0;
            ++samples;
        }
    }
    EXPECT_EQ(black, 0);
    EXPECT_LT(grey, samples / 50) << "of " << samples;

    const CameraView& camera = scene.frame.cameras[0];
    const glm::ivec3 sky = Pixel(picture, {270, 10});
    EXPECT_GT(sky.b, sky.r + 40) << "sky is blue";
    // The ball's shadow falls away from the sun; its lit paving neighbour is brighter, both violet.
    const glm::vec3 toSun = glm::normalize(scene.frame.lighting.toSun);
    const glm::vec3 ballCentre{-0.9f, 0.45f, 1.5f};
    // Follows the sun's direction from the ball's centre down to the paving: the y part is 0.45 -
    // 0.45 = 0. This needs a sun above the horizon, as toSun.y is the divisor.
    const glm::vec3 shadowSpot = ballCentre - toSun * (ballCentre.y / toSun.y);
    const glm::ivec3 shaded = Pixel(picture, OnScreen(camera, shadowSpot));
    const glm::ivec3 lit = Pixel(picture, OnScreen(camera, shadowSpot + glm::vec3(-1.0f, 0, -0.6f)));
    EXPECT_LT(shaded.r + shaded.g + shaded.b + 60, lit.r + lit.g + lit.b) << "shadow on the paving";
    EXPECT_GT(shaded.b, shaded.g + 15) << "shade is violet, not grey";
    EXPECT_GT(Saturation(shaded), 30);
}

}  // namespace
}  // namespace jv::testing
