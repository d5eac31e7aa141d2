#include <gtest/gtest.h>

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

// Quads that share no pixel are drawn out of order, in fewer calls; one that touches or covers an earlier
// quad is still drawn after it.
TEST(UiBatch, QuadsApartShareACallAndTouchingOnesKeepTheirOrder) {
    const UiTexture iconAtlas({1, 1}, UiTextureFormat::Rgba8, {255, 255, 255, 255});
    const BoxStyle white = Flat(Rgb(0xFFFFFF));
    UiMesh mesh;
    mesh.Box({}, At(0, 0, 10, 10), white);
    mesh.Picture({}, At(20, 0, 10, 10), At(0, 0, 1, 1), Colour(1.0f), &iconAtlas);
    mesh.Box({}, At(40, 0, 10, 10), white);
    mesh.Picture({}, At(60, 0, 10, 10), At(0, 0, 1, 1), Colour(1.0f), &iconAtlas);
    ASSERT_EQ(mesh.Commands().size(), 2u) << "four quads apart, two kinds";
    EXPECT_EQ(mesh.Commands()[0].indexCount, 12u);

    mesh.Box({}, At(65, 5, 10, 10), white);  // over the last picture
    ASSERT_EQ(mesh.Commands().size(), 3u);
    EXPECT_EQ(mesh.Commands()[2].kind, UiShapeKind::Box);

    mesh.Picture({}, At(70, 0, 10, 10), At(0, 0, 1, 1), Colour(1.0f), &iconAtlas);  // edge to edge with the box
    ASSERT_EQ(mesh.Commands().size(), 4u);
    EXPECT_EQ(mesh.Commands()[3].kind, UiShapeKind::Picture);
}

// A quad that can show no pixel is left out: one wholly outside its clip, or one with no width (a space).
// One that reaches its clip's edge is kept.
TEST(UiBatch, QuadsThatShowNoPixelAreLeftOut) {
    const UiTexture glyphAtlas({1, 1}, UiTextureFormat::R8, {255});
    const BoxStyle white = Flat(Rgb(0xFFFFFF));
    const struct {
        const char* name;
        UiRect clip;
        UiRect rect;
        bool kept;
    } cases[] = {
        {"inside its clip", At(0, 0, 100, 100), At(10, 10, 20, 20), true},
        {"beside its clip", At(0, 0, 100, 100), At(110, 10, 20, 20), false},
        {"above its clip", At(0, 0, 100, 100), At(10, 130, 20, 20), false},
        {"edge to edge with its clip", At(0, 0, 100, 100), At(100, 10, 20, 20), true},
        {"no width", UiRect::Everything(), At(10, 10, 0, 20), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiMesh mesh;
        mesh.SetClip(c.clip);
        mesh.Glyph({}, c.rect, At(0, 0, 1, 1), white, c.rect, 0.0f, &glyphAtlas);
        EXPECT_EQ(mesh.QuadCount(), c.kept ? 1u : 0u);
        EXPECT_EQ(mesh.Commands().size(), c.kept ? 1u : 0u);
    }
}

// The regrouped list gives the very pixels of the same shapes drawn one call each in the order given:
// translucent and opaque boxes, split large boxes, radial cuts, pictures and turned quads, some apart,
// some stacked, some edge to edge.
TEST(UiBatch, RegroupedListDrawsThePicturesOfPainterOrder) {
    OffscreenGl gl(kWindow);
    ASSERT_TRUE(gl.Ok()) << "no offscreen GL ES 3 context";
    const UiTexture iconAtlas({2, 2}, UiTextureFormat::Rgba8,
                              {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 255, 255, 255, 64});
    const float turn = glm::radians(20.0f);
    const UiAffine turned{glm::mat2(std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn)), {700, 1400}};
    const RadialFill cut{.enabled = true, .amount = 0.4f};
    const std::vector<AddShape> shapes = {
        [](UiMesh& m) { m.Box({}, At(0, 0, 1080, 1920), Flat(Rgb(0x101040, 0.6f))); },  // a veil
        [](UiMesh& m) { m.Box({}, At(100, 300, 880, 900), Flat(Rgb(0xFFFFFF), 40)); },  // a card
        [](UiMesh& m) { m.Box({}, At(110, 310, 860, 880), Flat(Rgb(0xF0E0FF), 36)); },  // its face
        [&](UiMesh& m) { m.Picture({}, At(150, 400, 120, 120), At(0, 0, 1, 1), Colour(1.0f), &iconAtlas); },
        [](UiMesh& m) { m.Box({}, At(300, 400, 120, 120), Flat(Rgb(0xFFC23D), 60)); },
        [&](UiMesh& m) { m.Picture({}, At(450, 400, 120, 120), At(0, 0, 1, 1), Rgb(0x80FF80), &iconAtlas); },
        [](UiMesh& m) { m.Box({}, At(570, 400, 120, 120), Flat(Rgb(0x3A2A72, 0.7f), 10)); },  // edge to edge
        [&](UiMesh& m) { m.Box({}, At(200, 450, 160, 60), Flat(Rgb(0xFF4060, 0.5f), 20), cut); },
        [](UiMesh& m) { m.Box({}, At(150, 700, 700, 300), Flat(Rgb(0x20C060), 50)); },  // a button
        [&](UiMesh& m) { m.Picture({}, At(180, 760, 200, 200), At(0, 0, 1, 1), Colour(1.0f), &iconAtlas); },
        [&](UiMesh& m) { m.Box(turned, At(-150, -80, 300, 160), Flat(Rgb(0x4060FF, 0.8f), 30)); },
        [](UiMesh& m) { m.Box({}, At(40, 40, 80, 80), Flat(Rgb(0xFFFFFF, 0.9f), 40)); },  // a corner button
        [&](UiMesh& m) { m.Picture({}, At(50, 50, 60, 60), At(0, 0, 1, 1), Colour(1.0f), &iconAtlas); },
        [](UiMesh& m) { m.Box({}, At(960, 40, 80, 80), Flat(Rgb(0xFFFFFF, 0.9f), 40)); },
    };
    UiRenderer renderer;
    const glm::vec4 viewport = testing::WholeWindow();
    const Colour scene{0.2f, 0.5f, 0.3f, 1.0f};
    const std::vector<std::uint8_t> inOrder = DrawOneByOne(gl, renderer, shapes, scene);

    UiMesh all;
    all.SetPixelScale(kPixelScale);
    for (const AddShape& add : shapes) {
        add(all);
    }
    gl.Clear(scene);
    renderer.Draw(all, kWindow, viewport, kGame);
    const std::vector<std::uint8_t> regrouped = gl.Read();

    EXPECT_LT(all.Commands().size(), shapes.size()) << "nothing was regrouped";
    EXPECT_TRUE(inOrder == regrouped) << "the regrouped list changed the picture";
}

}  // namespace
}  // namespace jv
