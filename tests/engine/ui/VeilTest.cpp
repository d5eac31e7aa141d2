#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "OffscreenGl.h"
#include "UiShapes.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTexture.h"

namespace jv {
namespace {

using namespace testing;  // the shared shapes (UiShapes.h) and the offscreen context

const UiRect kScreen{vec2(0.0f), kGame};

// Only a plain box over every pixel of the screen is a veil; anything that leaves a pixel uncovered, or
// covers it unevenly, is drawn.
TEST(Veil, OnlyAPlainBoxOverTheWholeScreenIsFolded) {
    const float turn = glm::radians(10.0f);
    const UiAffine turned{glm::mat2(std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn)), {540, 960}};
    const UiRect huge = At(-2000, -2000, 5000, 6000);
    const Colour veil = Rgb(0x241A80, 0.8f);
    const struct {
        const char* name;
        bool screenSet;
        UiAffine toScreen;
        UiRect rect;
        BoxStyle style;
        UiRect clip;
        RadialFill fill;
        bool folded;
    } cases[] = {
        {"the screen exactly", true, {}, kScreen, Flat(veil), UiRect::Everything(), {}, true},
        {"beyond the screen", true, {}, At(-50, -50, 1180, 2020), Flat(veil), UiRect::Everything(), {}, true},
        {"no screen known", false, {}, kScreen, Flat(veil), UiRect::Everything(), {}, false},
        {"a pixel short", true, {}, At(0, 0, 1080, 1919), Flat(veil), UiRect::Everything(), {}, false},
        {"rounded", true, {}, kScreen, Flat(veil, 30.0f), UiRect::Everything(), {}, false},
        {"a gradient",
         true,
         {},
         kScreen,
         {.top = veil, .bottom = Rgb(0x241A80, 0.4f)},
         UiRect::Everything(),
         {},
         false},
        {"blurred", true, {}, kScreen, {.top = veil, .bottom = veil, .blur = 9.0f}, UiRect::Everything(), {}, false},
        {"clipped", true, {}, kScreen, Flat(veil), At(0, 0, 1080, 1000), {}, false},
        {"turned", true, turned, huge, Flat(veil), UiRect::Everything(), {}, false},
        {"radially cut", true, {}, kScreen, Flat(veil), UiRect::Everything(), {.enabled = true, .amount = 0.5f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiMesh mesh;
        mesh.SetPixelScale(kPixelScale);
        if (c.screenSet) {
            mesh.SetScreen(kScreen);
        }
        mesh.SetClip(c.clip);
        mesh.Box(c.toScreen, c.rect, c.style, c.fill);
        EXPECT_EQ(mesh.QuadCount() == 0, c.folded);
        EXPECT_EQ(mesh.ScreenDim().a > 0.0f, c.folded);
    }
}

// Quads before a veil carry it, later ones don't; two veils compose into the one the scene gets, and a
// group's fade thins its veil.
TEST(Veil, EarlierQuadsCarryTheVeilsThatFollowThem) {
    UiMesh mesh;
    mesh.SetScreen(kScreen);
    mesh.Box({}, At(100, 100, 50, 50), Flat(Rgb(0xFF0000)));
    mesh.Box({}, kScreen, Flat(Rgb(0x000000, 0.5f)));
    mesh.Box({}, At(300, 100, 50, 50), Flat(Rgb(0x00FF00)));
    mesh.SetAlpha(0.5f);
    mesh.Box({}, kScreen, Flat(Rgb(0xFFFFFF, 1.0f)));
    mesh.SetAlpha(1.0f);
    mesh.Box({}, At(500, 100, 50, 50), Flat(Rgb(0x0000FF)));

    ASSERT_EQ(mesh.QuadCount(), 3u);
    for (std::size_t corner = 0; corner < 4; ++corner) {
        EXPECT_EQ(mesh.Vertices()[corner].dim, mesh.Vertices()[0].dim);
    }
    // Black by half and then white by half: a quarter black and half white, of 0.75 in all.
    EXPECT_NEAR(mesh.ScreenDim().a, 0.75f, 1e-4f);
    EXPECT_NEAR(mesh.ScreenDim().r, 0.5f / 0.75f, 1e-4f);
    const auto dimOf = [&](std::size_t quad) { return vec4(mesh.Vertices()[quad * 4].dim) / 255.0f; };
    constexpr float kByte = 1.5f / 255.0f;  // a vertex's dim is kept in bytes
    const vec4 twice = dimOf(0);
    EXPECT_NEAR(twice.a, 0.75f, kByte);
    EXPECT_NEAR(twice.r, 0.5f / 0.75f, kByte);
    EXPECT_EQ(mesh.Vertices()[4].dim, glm::u8vec4(255, 255, 255, 128));
    EXPECT_EQ(mesh.Vertices()[8].dim, glm::u8vec4(0));
}

// Folded veils give the picture that blending them in order gives: the scene under them mixed toward them
// as the renderer does, and pictures, gradients, opaque insides and translucent shapes under and over them.
TEST(Veil, FoldedVeilsDrawThePictureOfVeilsBlendedInOrder) {
    OffscreenGl gl(kWindow);
    ASSERT_TRUE(gl.Ok()) << "no offscreen GL ES 3 context";
    const UiTexture iconAtlas({2, 2}, UiTextureFormat::Rgba8,
                              {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 255, 255, 255, 64});
    // Reaching past the screen, so that the veils drawn as quads put no soft edge on its outermost pixels.
    const UiRect beyond = At(-40, -40, 1160, 2000);
    const std::vector<AddShape> shapes = {
        [](UiMesh& m) { m.Box({}, At(40, 40, 300, 160), Flat(Rgb(0xFFFFFF, 0.9f), 40)); },  // the panel
        [&](UiMesh& m) { m.Picture({}, At(60, 60, 120, 120), At(0, 0, 1, 1), Colour(1.0f), &iconAtlas); },
        [](UiMesh& m) { m.Box({}, At(500, 1500, 500, 300), {.top = Rgb(0x5CC4FF), .bottom = Rgb(0x2387F5)}); },
        [&](UiMesh& m) { m.Box({}, beyond, Flat(Rgb(0x241A80, 0.6f))); },               // a popup's veil
        [](UiMesh& m) { m.Box({}, At(100, 300, 880, 900), Flat(Rgb(0xFFF8EC), 40)); },  // its card
        [&](UiMesh& m) { m.Picture({}, At(150, 400, 200, 200), At(0, 0, 1, 1), Rgb(0x80FF80), &iconAtlas); },
        [&](UiMesh& m) { m.Box({}, beyond, Flat(Rgb(0x000000, 0.5f))); },  // a popup over the popup
        [](UiMesh& m) { m.Box({}, At(300, 500, 400, 400), Flat(Rgb(0xFF4757, 0.7f), 60)); },
    };
    UiRenderer renderer;
    const glm::vec4 viewport = testing::WholeWindow();
    const Colour scene{0.2f, 0.5f, 0.3f, 1.0f};
    const std::vector<std::uint8_t> blended = DrawOneByOne(gl, renderer, shapes, scene);

    UiMesh all;
    all.SetPixelScale(kPixelScale);
    all.SetScreen(kScreen);
    for (const AddShape& add : shapes) {
        add(all);
    }
    const Colour dim = all.ScreenDim();
    gl.Clear({glm::mix(vec3(scene), vec3(dim), dim.a), 1.0f});
    renderer.Draw(all, kWindow, viewport, kGame);
    const std::vector<std::uint8_t> folded = gl.Read();

    ASSERT_GT(dim.a, 0.0f) << "nothing was folded";
    // Each veil's colour and amount are rounded to 255ths where the blend rounds only the result.
    constexpr int kLargestDifference = 2;
    int largest = 0;
    for (std::size_t i = 0; i < blended.size(); ++i) {
        largest = std::max(largest, std::abs(blended[i] - folded[i]));
    }
    EXPECT_LE(largest, kLargestDifference);
}

}  // namespace
}  // namespace jv
