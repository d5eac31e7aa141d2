/*
 * Checks UI rectangles against numbers worked out by hand: anchors, canvas scaling, nested
 * transforms, column and grid layouts, and the rectangles kept while a mesh is built. A test
 * builds a canvas in the fixture's scene, adds elements to it and compares ScreenRect with the
 * expected edges, in game pixels with y growing upwards. Column and grid positions are read after
 * UiSystem::UpdateLayout has run. The window size is shared through Screen, so tests that set none
 * count on 1080 by 1920.
 */
#include <gtest/gtest.h>

#include "engine/base/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiSystem.h"

namespace jv {
namespace {

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override { scene.MakeCurrent(); }
    // The window size outlives the fixture, so it is put back here; otherwise a test expecting a
    // centre at x 540 would inherit another test's window.
    void TearDown() override {
        scene.Clear();
        Screen::SetWindowSize({1080, 1920});
    }
    Scene scene;
};

struct AspectCase {
    glm::ivec2 window;
    vec2 gameSize;
};

// The screen grows on one axis; a canvas with the default scaler covers it in game pixels, and anchored
// elements keep to their corners and edges.
TEST_F(LayoutTest, AnchoredRectsFollowTheScreenAtEveryAspect) {
    // The game size is the window divided by the smaller of width/1080 and height/1920. For
    // 900x2100 that is min(0.833, 1.094), giving 1080x2520; for 1200x1600 it is min(1.111, 0.833),
    // giving 1440x1920.
    const AspectCase cases[] = {
        {{900, 2100}, {1080.0f, 2520.0f}},   // 9:21
        {{1080, 1920}, {1080.0f, 1920.0f}},  // 9:16
        {{1200, 1600}, {1440.0f, 1920.0f}},  // 3:4
    };
    for (const AspectCase& aspect : cases) {
        SCOPED_TRACE(aspect.window.x);
        Screen::SetWindowSize(aspect.window);
        Object& canvas = CreateCanvas(scene, "Canvas");
        auto& topRight = *CreateElement(canvas, "Gear",
                                        {.anchorMin = {1, 1},
                                         .anchorMax = {1, 1},
                                         .pivot = {1, 1},
                                         .anchoredPosition = {-20, -30},
                                         .sizeDelta = {100, 100}})
                              .Get<RectTransform>();
        auto& banner =
            *CreateElement(canvas, "Bar",
                           {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .sizeDelta = {-40, 132}})
                 .Get<RectTransform>();
        auto& centre = *CreateElement(canvas, "Middle", {.sizeDelta = {200, 80}}).Get<RectTransform>();

        // At a factor of 1 a canvas unit is a game pixel, so the offsets given above can be
        // compared with screen positions directly.
        EXPECT_FLOAT_EQ(canvas.Get<Canvas>()->ScaleFactor(), 1.0f);
        const vec2 size = aspect.gameSize;
        const UiRect gear = topRight.ScreenRect();
        // Anchor and pivot are both the top right corner, so anchoredPosition is the offset of
        // that corner: at 1080x2520 it lies at (1060, 2490).
        EXPECT_NEAR(gear.max.x, size.x - 20, 1e-3);
        EXPECT_NEAR(gear.max.y, size.y - 30, 1e-3);
        EXPECT_NEAR(gear.Width(), 100, 1e-3);
        const UiRect bar = banner.ScreenRect();
        // Where anchors span the parent, sizeDelta is added to the span: -40 makes the bar 40
        // narrower, and the pivot at 0.5 splits that into 20 a side. Its vertical anchors
        // coincide, so there 132 is the height itself.
        EXPECT_NEAR(bar.min.x, 20, 1e-3);
        EXPECT_NEAR(bar.max.x, size.x - 20, 1e-3);
        EXPECT_NEAR(bar.min.y, 0, 1e-3);
        EXPECT_NEAR(bar.max.y, 132, 1e-3);
        EXPECT_NEAR(centre.ScreenRect().Centre().x, size.x / 2, 1e-3);
        EXPECT_NEAR(centre.ScreenRect().Centre().y, size.y / 2, 1e-3);
        // Empties the scene so that the next aspect starts without this canvas; the references
        // taken above must not be used past this point.
        scene.Clear();
    }
}

TEST_F(LayoutTest, ScalerMatchesWidthOrHeightInLogSpace) {
    Screen::SetWindowSize({1080, 1920});
    Object& canvas = CreateCanvas(scene, "Console",
                                  {.referenceResolution = {2436, 1125},
                                   .screenMatchMode = ScreenMatchMode::MatchWidthOrHeight,
                                   .matchWidthOrHeight = 0.5f});
    // Halfway in log space is the geometric mean of the two ratios: sqrt(0.443 * 1.707) is about
    // 0.870, while a plain average would give about 1.075.
    const float expected = std::sqrt((1080.0f / 2436.0f) * (1920.0f / 1125.0f));
    EXPECT_NEAR(canvas.Get<Canvas>()->ScaleFactor(), expected, 1e-4);
    EXPECT_NEAR(canvas.Get<Canvas>()->Size().x * expected, 1080.0f, 1e-2);
}

TEST_F(LayoutTest, ChildrenComposeWithParentsAndTheObjectTransform) {
    Object& canvas = CreateCanvas(scene, "Canvas");
    Object& panel = CreateElement(canvas, "Panel", {.anchoredPosition = {100, 0}, .sizeDelta = {400, 200}});
    // Stretched over the panel and 20 smaller on both axes, so the child measures 380 by 180
    // before any scaling.
    auto& child = *CreateElement(panel, "Child", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-20, -20}})
                       .Get<RectTransform>();
    EXPECT_NEAR(child.ScreenRect().Width(), 380, 1e-3);
    panel.SetLocalScale({2, 2, 1});
    EXPECT_NEAR(child.ScreenRect().Width(), 760, 1e-3);
    // The panel scales about its pivot in the middle, so the shared centre stays at 540 + 100
    // while the width doubles.
    EXPECT_NEAR(child.ScreenRect().Centre().x, 640, 1e-3);
    panel.SetLocalScale({1, 1, 1});
    // ScreenRect gives upright bounds, so a quarter turn swaps the child's 380 and 180. The scale
    // was set back to 1 first, or both would be doubled.
    panel.SetLocalEuler({0, 0, 90});
    EXPECT_NEAR(child.ScreenRect().Width(), 180, 1e-2);
    EXPECT_NEAR(child.ScreenRect().Height(), 380, 1e-2);
}

TEST_F(LayoutTest, ColumnAndGridPlaceChildrenAndFitterSizesContent) {
    Object& canvas = CreateCanvas(scene, "Canvas");
    Object& column = CreateElement(canvas, "Column",
                                   {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .sizeDelta = {300, 10}});
    column.Add<ColumnLayout>(LinearLayoutSettings{.padding = {.left = 10, .right = 10, .top = 5, .bottom = 5},
                                                  .spacing = 4,
                                                  .controlChildWidth = true,
                                                  .expandWidth = true});
    // The fitter replaces the column's height of 10 with what its rows need. The pivot at the top
    // keeps the upper edge in place while the height grows.
    column.Add<ContentSizeFitter>(FitMode::Unconstrained, FitMode::PreferredSize);
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(CreateElement(column, "Row", {.sizeDelta = {50, 40}}).Get<RectTransform>());
    }
    UiSystem::UpdateLayout();
    EXPECT_NEAR(column.Get<RectTransform>()->Size().y, 5 + 40 * 3 + 4 * 2 + 5, 1e-3);
    const float top = Screen::Height();
    for (int i = 0; i < 3; ++i) {
        const UiRect rect = rows[i]->ScreenRect();
        // Rows are 40 high and 4 apart, a step of 44 downwards: with the top at 1920 their upper
        // edges lie at 1915, 1871 and 1827. Their own width of 50 gives way to 300 less the two
        // paddings, 280.
        EXPECT_NEAR(rect.max.y, top - 5 - i * 44, 1e-3) << i;
        EXPECT_NEAR(rect.min.x, 10, 1e-3);
        EXPECT_NEAR(rect.Width(), 280, 1e-3);
    }

    Object& grid = CreateElement(canvas, "Grid",
                                 {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .sizeDelta = {330, 500}});
    grid.Add<GridLayout>(GridLayoutSettings{.cellSize = {100, 50}, .spacing = {10, 10}});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(CreateElement(grid, "Cell").Get<RectTransform>());
    }
    UiSystem::UpdateLayout();
    // Three cells and two gaps take 320 of the 330, and a fourth column would need 430, so cell 3
    // opens the second row. That row starts one cell and one gap, 60, below the grid's top at 500.
    EXPECT_NEAR(cells[3]->ScreenRect().min.x, 0, 1e-3);  // three columns fit in 330
    EXPECT_NEAR(cells[3]->ScreenRect().max.y, 500 - 60, 1e-3);
    EXPECT_NEAR(cells[2]->ScreenRect().min.x, 220, 1e-3);
}

// Building a frame's draw list computes each rectangle once for the whole walk; what it computed must
// equal a fresh computation and must never outlive the walk, or the next frame would draw last frame's pose.
TEST_F(LayoutTest, RectanglesKeptForOneWalkAreFreshInTheNext) {
    constexpr int kDepth = 12;
    constexpr float kStep = 10.0f;
    Object& canvas = CreateCanvas(scene, "Canvas");
    Object* at = &canvas;
    for (int i = 0; i < kDepth; ++i) {
        at = &CreateElement(*at, "Nested", {.anchoredPosition = {kStep, 0}, .sizeDelta = {400, 400}});
    }
    Object& leaf = *at;
    // No other element here has anything to draw, so the mesh's first vertex belongs to the leaf.
    leaf.Add<Image>();
    const UiRect fresh = leaf.Get<RectTransform>()->ScreenRect();
    // Every level sits 10 to the right of its parent's centre, which puts the leaf at 540 + 12 *
    // 10 = 660.
    EXPECT_FLOAT_EQ(fresh.Centre().x, 540.0f + kDepth * kStep);

    UiMesh mesh;
    UiSystem::BuildMesh(mesh);
    ASSERT_FALSE(mesh.Vertices().empty());  // the first vertex is the box's lower left corner
    const float builtLeft = mesh.Vertices()[0].position.x;

    // Moves the outermost nested element and leaves the leaf's own settings alone, so a rectangle
    // kept for the leaf from the last walk would show up as 660 instead of 760.
    canvas.Child(0).Get<RectTransform>()->anchoredPosition.x += 100.0f;
    EXPECT_FLOAT_EQ(leaf.Get<RectTransform>()->ScreenRect().Centre().x, fresh.Centre().x + 100.0f);
    mesh.Clear();
    UiSystem::BuildMesh(mesh);
    EXPECT_FLOAT_EQ(mesh.Vertices()[0].position.x, builtLeft + 100.0f);
    {
        // A scope opened after both walks has to compute its rectangles anew as well, so it must
        // give the moved position too.
        const RectTransform::SteadyScope steady;
        EXPECT_FLOAT_EQ(leaf.Get<RectTransform>()->ScreenRect().Centre().x, fresh.Centre().x + 100.0f);
    }
}

}  // namespace
}  // namespace jv
