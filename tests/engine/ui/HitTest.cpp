/*
 * Builds small canvases of squares in a scene and asks the UI raycaster which object a point lands
 * on, checking draw order, canvas groups, masks and transforms. Each test changes the tree or a
 * component between raycasts without running a frame, so a change must show in the very next hit.
 */
#include <gtest/gtest.h>

#include "engine/base/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace jv {
namespace {

class HitTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetWindowSize({1080, 1920});
        scene.MakeCurrent();
    }
    void TearDown() override { scene.Clear(); }

    // Anchored at the parent's bottom left corner, so `centre` counts from there and not from the
    // parent's middle: centre 500 with side 200 spans 400 to 600.
    Object& Square(Object& parent, std::string name, vec2 centre, float side) {
        Object& object = CreateElement(
            parent, std::move(name),
            {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .anchoredPosition = centre, .sizeDelta = {side, side}});
        object.Add<Image>();
        return object;
    }
    // A miss gives null whatever the raycast left in `hit`.
    Object* HitAt(vec2 point) {
        PointerHit hit;
        return UiRaycaster::Instance().Raycast(point, hit) ? hit.object : nullptr;
    }

    Scene scene;
};

TEST_F(HitTest, FrontMostByCanvasSortOrderThenSiblingOrder) {
    Object& low = CreateCanvas(scene, "Low", {.sortOrder = 5});
    Object& high = CreateCanvas(scene, "High", {.sortOrder = 10});
    Object& back = Square(high, "Back", {500, 500}, 200);
    Object& front = Square(high, "Front", {550, 500}, 200);
    Object& under = Square(low, "Under", {500, 500}, 600);

    // Along x, Under spans 200 to 800, Back 400 to 600 and Front 450 to 650: 560 lies in all
    // three, 420 misses Front, 250 is in Under alone.
    EXPECT_EQ(HitAt({560, 500}), &front);
    EXPECT_EQ(HitAt({420, 500}), &back);
    EXPECT_EQ(HitAt({250, 500}), &under);
    EXPECT_EQ(HitAt({50, 50}), nullptr);

    // Raising the lower canvas puts it in front; a later sibling covers an earlier one.
    low.Get<Canvas>()->settings.sortOrder = 20;
    EXPECT_EQ(HitAt({560, 500}), &under);
    PointerHit hit;
    // Asked directly because HitAt drops the sort order.
    ASSERT_TRUE(UiSystem::Raycast({560, 500}, hit));
    EXPECT_EQ(hit.sortOrder, 20);
    front.SetAsFirstSibling();
    low.Get<Canvas>()->settings.sortOrder = 0;
    EXPECT_EQ(HitAt({560, 500}), &back);
}

TEST_F(HitTest, CanvasGroupsAndRaycastTargetsGateHits) {
    Object& canvas = CreateCanvas(scene, "Canvas");
    Object& under = Square(canvas, "Under", {500, 500}, 400);
    // The panel has no image of its own, so with Top out of the way the hit falls through to
    // Under.
    Object& panel = CreateStretched(canvas, "Panel");
    Object& top = Square(panel, "Top", {500, 500}, 200);
    auto& group = panel.Add<CanvasGroup>();

    EXPECT_EQ(HitAt({500, 500}), &top);
    group.blocksRaycasts = false;
    EXPECT_EQ(HitAt({500, 500}), &under);
    group.blocksRaycasts = true;
    group.alpha = 0.0f;  // invisible still catches: fading out does not let touches through
    EXPECT_EQ(HitAt({500, 500}), &top);
    top.Get<Image>()->raycastTarget = false;
    EXPECT_EQ(HitAt({500, 500}), &under);
    top.Get<Image>()->raycastTarget = true;
    panel.SetActive(false);
    EXPECT_EQ(HitAt({500, 500}), &under);
    panel.SetActive(true);
    // A child group that ignores its parents is hit even where the parent group blocks nothing.
    group.blocksRaycasts = false;
    top.Add<CanvasGroup>(CanvasGroupSettings{.ignoreParentGroups = true});
    EXPECT_EQ(HitAt({500, 500}), &top);
}

TEST_F(HitTest, MasksHideWhatLiesOutside) {
    Object& canvas = CreateCanvas(scene, "Canvas");
    Object& view = Square(canvas, "View", {500, 500}, 200);
    view.Add<RectMask>();
    // Otherwise the view's own image could take hits meant to test its child.
    view.Get<Image>()->raycastTarget = false;
    // Spans 0 to 800 on both axes while the view shows 400 to 600, so (300, 300) is on the content
    // but masked.
    Object& content = Square(view, "Content", {0, 0}, 800);  // anchored at the view's corner, mostly outside

    EXPECT_EQ(HitAt({420, 420}), &content);
    EXPECT_EQ(HitAt({300, 300}), nullptr);
    view.Get<RectMask>()->SetEnabled(false);
    EXPECT_EQ(HitAt({300, 300}), &content);
}

TEST_F(HitTest, TransformedElementsAreHitWhereTheyAreDrawn) {
    Object& canvas = CreateCanvas(scene, "Canvas");
    Object& bar = CreateElement(
        canvas, "Bar",
        {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .anchoredPosition = {500, 500}, .sizeDelta = {400, 40}});
    bar.Add<Image>();
    EXPECT_EQ(HitAt({650, 500}), &bar);
    bar.SetLocalEuler({0, 0, 90});
    // Upright, the bar spans only 480 to 520 along x, and 300 to 700 along y.
    EXPECT_EQ(HitAt({650, 500}), nullptr);
    EXPECT_EQ(HitAt({500, 650}), &bar);
    // Scaled to nothing the bar has no area, so even its centre misses.
    bar.SetLocalScale({0, 0, 1});
    EXPECT_EQ(HitAt({500, 500}), nullptr);
}

}  // namespace
}  // namespace jv
