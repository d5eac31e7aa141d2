#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "art/widgets/IconShapes.h"
#include "engine/ui/UiTexture.h"

namespace {

using art::IconField;
using art::IconShape;

constexpr float kEdge = 0.5f;
constexpr IconShape kShapes[] = {IconShape::Gear,  IconShape::Arrow, IconShape::Tick,
                                 IconShape::Cross, IconShape::Star,  IconShape::Pointer};

bool Inside(IconShape shape, glm::vec2 point) {
    return IconField(shape, point) > kEdge;
}

// How many separate runs of the shape a circle of `radius` crosses, going once round.
int RunsAround(IconShape shape, float radius) {
    constexpr int kSteps = 720;
    std::vector<bool> inside(kSteps);
    for (int i = 0; i < kSteps; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / kSteps;
        inside[static_cast<std::size_t>(i)] = Inside(shape, radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    int runs = 0;
    for (int i = 0; i < kSteps; ++i) {
        runs += inside[static_cast<std::size_t>(i)] && !inside[static_cast<std::size_t>((i + kSteps - 1) % kSteps)];
    }
    return runs == 0 && inside[0] ? 1 : runs;  // a whole ring is one run
}

TEST(IconShapes, TheGearHasSixSolidTeethOneUpAndAHole) {
    EXPECT_EQ(RunsAround(IconShape::Gear, 0.9f), 6);
    EXPECT_EQ(RunsAround(IconShape::Gear, 0.55f), 1);  // one solid ring of body between the teeth and the hole
    EXPECT_TRUE(Inside(IconShape::Gear, {0.0f, 0.9f}));
    EXPECT_FALSE(Inside(IconShape::Gear, {0.0f, 0.0f}));
}

TEST(IconShapes, TheStarHasFivePointsTheTopOneUpright) {
    EXPECT_EQ(RunsAround(IconShape::Star, 0.75f), 5);
    EXPECT_TRUE(Inside(IconShape::Star, {0.0f, 0.85f}));
    EXPECT_FALSE(Inside(IconShape::Star, {0.0f, -0.85f}));  // a gap between the two lower points
    EXPECT_TRUE(Inside(IconShape::Star, {0.0f, 0.0f}));
}

TEST(IconShapes, TheArrowIsARingOpenAtTheUpperRight) {
    EXPECT_EQ(RunsAround(IconShape::Arrow, 0.64f), 1);
    EXPECT_FALSE(Inside(IconShape::Arrow, {0.0f, 0.0f}));
    EXPECT_TRUE(Inside(IconShape::Arrow, {-0.64f, 0.0f}));
    EXPECT_FALSE(Inside(IconShape::Arrow, 0.64f * glm::vec2(std::cos(0.35f), std::sin(0.35f))));
}

TEST(IconShapes, ThePointerPointsLeft) {
    EXPECT_TRUE(Inside(IconShape::Pointer, {-0.7f, 0.0f}));
    EXPECT_FALSE(Inside(IconShape::Pointer, {-0.7f, 0.5f}));
    EXPECT_TRUE(Inside(IconShape::Pointer, {0.6f, 0.6f}));
    EXPECT_FALSE(Inside(IconShape::Pointer, {0.9f, 0.0f}));
}

// Every shape keeps inside its square, and at the atlas cell's edge its field is well below where the thickest
// outline the looks draw ends (a tenth of the size out: a field of about 0.27), so no outline is cut off by the
// quad.
TEST(IconShapes, EveryShapeFitsItsSquareWithRoomForItsOutline) {
    constexpr int kSteps = 64;
    constexpr float kOutlineEnds = 0.27f;
    constexpr float kSoftEdge = 0.05f;
    const float cell = art::IconCellScale();
    for (IconShape shape : kShapes) {
        float onSquare = 0.0f;
        float onCell = 0.0f;
        for (int i = 0; i <= kSteps; ++i) {
            const float t = -1.0f + 2.0f * static_cast<float>(i) / kSteps;
            for (glm::vec2 side : {glm::vec2(t, 1.0f), glm::vec2(t, -1.0f), glm::vec2(1.0f, t), glm::vec2(-1.0f, t)}) {
                onSquare = std::max(onSquare, IconField(shape, side));
                onCell = std::max(onCell, IconField(shape, side * cell));
            }
        }
        EXPECT_LE(onSquare, kEdge + 0.02f) << static_cast<int>(shape);
        EXPECT_LT(onCell, kOutlineEnds - kSoftEdge) << static_cast<int>(shape);
    }
}

// The atlas holds each shape's field where its region says: the texel under a point of the shape is the
// field there.
TEST(IconShapes, TheAtlasHoldsEachShapeInItsRegion) {
    const jv::UiTexture& atlas = art::IconAtlas();
    ASSERT_EQ(atlas.Format(), jv::UiTextureFormat::R8);
    const glm::vec2 size(atlas.Size());
    for (IconShape shape : kShapes) {
        const jv::UiRect region = art::IconRegion(shape);
        for (glm::vec2 point : {glm::vec2(0.0f, 0.9f), glm::vec2(-0.58f, 0.0f), glm::vec2(0.3f, -0.3f)}) {
            // The region spans the cell; the square is its middle part, y down in the texture.
            const glm::vec2 inCell = 0.5f + glm::vec2(point.x, -point.y) * 0.5f / art::IconCellScale();
            const glm::vec2 uv = region.min + inCell * region.Size();
            const glm::ivec2 texel = glm::ivec2(uv * size);
            const float stored = atlas.Pixels()[static_cast<std::size_t>(texel.y * atlas.Size().x + texel.x)] / 255.0f;
            EXPECT_NEAR(stored, IconField(shape, point), 0.08f) << static_cast<int>(shape);
        }
    }
}

}  // namespace
