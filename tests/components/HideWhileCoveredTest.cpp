/*
 * Checks that a component hides its object through the canvas group's alpha while another canvas
 * covers it. The fixture lays a touch area and the hand on the game's canvas and adds an empty
 * canvas with a higher sort order. Each test puts an image on that second canvas, runs a frame so
 * the component looks again, then reads the covered flag and the alpha.
 */
#include <gtest/gtest.h>

#include "components/ComponentFixture.h"
#include "components/HideWhileCovered.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace componenttest {
namespace {

using UseReadyComponents::HideWhileCovered;

// A hand over a touch area of the game's canvas; another canvas in front may lay a veil over it, as an
// offer does, or a small card beside it.
class HideWhileCoveredTest : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        jv::CreateStretched(*canvas, "Touch").Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f)});
        jv::Object& handObject =
            jv::CreateElement(*canvas, "Hand", {.anchoredPosition = {0.0f, -400.0f}, .sizeDelta = {200, 200}});
        handObject.Add<jv::Image>(jv::ImageSettings{.raycastTarget = false});
        hand = &handObject.Add<HideWhileCovered>();
        cover = &jv::CreateCanvas(scene, "Offer", {.sortOrder = 100});
    }

    // The fixture adds no canvas group to the hand, so the one read here has to come with the
    // component.
    float Alpha() const { return hand->GetObject().Get<jv::CanvasGroup>()->alpha; }

    HideWhileCovered* hand = nullptr;
    jv::Object* cover = nullptr;
};

TEST_F(HideWhileCoveredTest, HiddenUnderAVeilOfAnotherCanvasAndBackOnceItGoes) {
    Frame();
    EXPECT_FALSE(hand->IsCovered()) << "the game's own touch area under it does not count";
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    jv::Object& veil = jv::CreateStretched(*cover, "Veil");
    // At an alpha of 0.6 the hand would still show through, so a see-through image must count as
    // cover too.
    veil.Add<jv::Image>(jv::ImageSettings{.colour = jv::Colour(0.0f, 0.0f, 0.0f, 0.6f)});
    Frame();
    EXPECT_TRUE(hand->IsCovered());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(hand->GetObject().ActiveSelf()) << "only the look changes";

    veil.SetActive(false);
    Frame();
    EXPECT_FALSE(hand->IsCovered());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(HideWhileCoveredTest, ACardElsewhereOnTheScreenLeavesItShown) {
    // The card's centre lies 1000 units above the hand's, and each is 200 high, so the two can't
    // overlap.
    jv::CreateElement(*cover, "Card", {.anchoredPosition = {0.0f, 600.0f}, .sizeDelta = {300, 200}}).Add<jv::Image>();
    Frame();
    EXPECT_FALSE(hand->IsCovered());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

}  // namespace
}  // namespace componenttest
