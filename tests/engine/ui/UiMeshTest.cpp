#include <gtest/gtest.h>

#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTexture.h"

namespace jv {
namespace {

const UiRect FullScreen{{0.0f, 0.0f}, {1080.0f, 1920.0f}};

struct VisibilityCase {
    const char* name;
    float topAlpha;
    float bottomAlpha;
    float groupAlpha;
    bool drawn;
};

// An invisible box (a hit area, a faded-out veil) would cost the rasteriser its whole size for nothing;
// anything with a visible pixel, even one end of a gradient, must still be drawn.
TEST(UiMesh, DropsOnlyQuadsWithNoVisiblePixel) {
    const VisibilityCase cases[] = {
        {"clear hit area", 0.0f, 0.0f, 1.0f, false},
        {"faded to nothing by its group", 1.0f, 1.0f, 0.001f, false},
        {"gradient that fades out at the top", 0.0f, 1.0f, 1.0f, true},
        {"faint but visible", 0.01f, 0.01f, 1.0f, true},
    };
    for (const VisibilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiMesh mesh;
        mesh.SetAlpha(c.groupAlpha);
        mesh.Box({}, FullScreen, {.top = {1, 1, 1, c.topAlpha}, .bottom = {1, 1, 1, c.bottomAlpha}});
        EXPECT_EQ(mesh.QuadCount() > 0, c.drawn);
        EXPECT_EQ(mesh.Indices().size(), mesh.QuadCount() * 6);
    }
}

TEST(UiMesh, AnInvisibleQuadLeavesTheBatchesOfItsNeighboursIntact) {
    UiMesh mesh;
    const UiRect small{{0.0f, 0.0f}, {10.0f, 10.0f}};
    mesh.Box({}, small, {.top = {1, 0, 0, 1}, .bottom = {1, 0, 0, 1}});
    mesh.Box({}, FullScreen, {.top = {0, 0, 0, 0}, .bottom = {0, 0, 0, 0}});
    mesh.Box({}, small, {.top = {0, 1, 0, 1}, .bottom = {0, 1, 0, 1}});
    ASSERT_EQ(mesh.Commands().size(), 1u);
    EXPECT_EQ(mesh.Commands()[0].indexCount, 12u);
    EXPECT_EQ(mesh.Vertices()[4].colourTop, glm::u8vec4(0, 255, 0, 255));
}

// Each batch is drawn by a program that does only its own kind's work, so a batch never mixes kinds, radial
// cuts or textures, and neighbours that agree on all three share one.
TEST(UiMesh, BatchesSplitByKindRadialCutAndTexture) {
    UiMesh mesh;
    const UiTexture iconAtlas({1, 1}, UiTextureFormat::Rgba8, {255, 255, 255, 255});
    const UiTexture glyphAtlas({1, 1}, UiTextureFormat::R8, {255});
    const UiTexture* icons = &iconAtlas;
    const UiTexture* glyphs = &glyphAtlas;
    const UiRect small{{0.0f, 0.0f}, {10.0f, 10.0f}};
    const BoxStyle white{};
    const RadialFill cut{.enabled = true, .amount = 0.5f};
    mesh.Box({}, small, white);
    mesh.Box({}, small, white);
    mesh.Box({}, small, white, cut);
    mesh.Picture({}, small, small, Colour(1.0f), icons);
    mesh.Picture({}, small, small, Colour(1.0f), icons);
    mesh.Glyph({}, small, small, white, small, 0.0f, glyphs);
    mesh.Glyph({}, small, small, white, small, 0.0f, icons);
    mesh.Box({}, small, white);

    struct Expected {
        UiShapeKind kind;
        bool radial;
        const UiTexture* texture;
        std::uint32_t quads;
    };
    const Expected expected[] = {
        {UiShapeKind::Box, false, nullptr, 2},   {UiShapeKind::Box, true, nullptr, 1},
        {UiShapeKind::Picture, false, icons, 2}, {UiShapeKind::Glyph, false, glyphs, 1},
        {UiShapeKind::Glyph, false, icons, 1},   {UiShapeKind::Box, false, nullptr, 1},
    };
    ASSERT_EQ(mesh.Commands().size(), std::size(expected));
    std::uint32_t first = 0;
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const UiDrawCommand& command = mesh.Commands()[i];
        EXPECT_EQ(command.kind, expected[i].kind);
        EXPECT_EQ(command.radial, expected[i].radial);
        EXPECT_EQ(command.texture, expected[i].texture);
        EXPECT_EQ(command.firstIndex, first);
        EXPECT_EQ(command.indexCount, expected[i].quads * 6);
        first += command.indexCount;
    }
}

}  // namespace
}  // namespace jv
