#include <gtest/gtest.h>

#include "engine/ui/UiMesh.h"

namespace jv {
namespace {

const UiRect FullScreen{{0.0f, 0.0f}, {1080.0f, 1920.0f}};

struct VisibilityCase {
    const char* name;
    float topAlpha;
    float bottomAlpha;
    float groupAlpha;
    std::size_t quads;
};

// An invisible box (a hit area, a faded-out veil) would cost the rasteriser its whole size for nothing;
// anything with a visible pixel, even one end of a gradient, must still be drawn.
TEST(UiMesh, DropsOnlyQuadsWithNoVisiblePixel) {
    const VisibilityCase cases[] = {
        {"clear hit area", 0.0f, 0.0f, 1.0f, 0},
        {"faded to nothing by its group", 1.0f, 1.0f, 0.001f, 0},
        {"gradient that fades out at the top", 0.0f, 1.0f, 1.0f, 1},
        {"faint but visible", 0.01f, 0.01f, 1.0f, 1},
    };
    for (const VisibilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiMesh mesh;
        mesh.SetAlpha(c.groupAlpha);
        mesh.Box({}, FullScreen, {.top = {1, 1, 1, c.topAlpha}, .bottom = {1, 1, 1, c.bottomAlpha}});
        EXPECT_EQ(mesh.QuadCount(), c.quads);
        EXPECT_EQ(mesh.Indices().size(), c.quads * 6);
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

}  // namespace
}  // namespace jv
