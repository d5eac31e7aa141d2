/*
 * Feeds presses, drags and releases to a touch handler and a joystick, and checks the events and
 * axis values they produce. Both are driven through the InputEventHandler found on their object
 * once a frame has run. The joystick tests share one builder for the base, knob and ring, and
 * press at one fixed screen point. Where the order of events matters, each listener appends its
 * own character to a string that is compared at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "components/ComponentFixture.h"
#include "components/GenericInputHandler.h"
#include "components/ModularDynamicJoystick.h"
#include "engine/base/Screen.h"
#include "engine/ui/RectTransform.h"

namespace componenttest {
namespace {

using ModularJoystick::Scripts::AxisOptions;
using ModularJoystick::Scripts::JoystickSettings;
using ModularJoystick::Scripts::ModularDynamicJoystick;

TEST_F(ComponentFixture, TouchHandlerRaisesTheFirstTouchOnce) {
    jv::Object& area = jv::CreateStretched(*canvas, "Touch");
    auto& input = area.Add<GenericInputHandler>();
    std::string log;
    input.OnSelect.Subscribe(input, [&](const jv::PointerEvent&) { log += "S"; });
    input.OnFirstTouch.Subscribe(input, [&](const jv::PointerEvent&) { log += "F"; });
    input.OnDrag.Subscribe(input, [&](const jv::PointerEvent&) { log += "D"; });
    input.OnRelease.Subscribe(input, [&](const jv::PointerEvent&) { log += "R"; });
    Frame();
    // The test adds no such handler itself; it is looked up after the first frame, when the
    // component's object has one.
    auto& handler = *area.Get<MiniGameSystem::InputEventHandler>();
    Down(handler);
    Drag(handler, {5, 5});
    Up(handler);
    Down(handler);
    Up(handler);
    // The first press gives S then F, the drag D and the release R. The second press gives S
    // alone, since the first touch is spent.
    EXPECT_EQ(log, "SFDRSR");
}

// A joystick over the whole screen with a base of radius 100 whose anchors are the screen's bottom left.
class JoystickTest : public ComponentFixture {
protected:
    // The settings come by value, so the pointers to base, knob and ring are set on a copy. A
    // caller's own struct doesn't receive them, and a test that needs the base finds it by its
    // path on the canvas.
    ModularDynamicJoystick& Make(JoystickSettings settings, jv::Object* parent) {
        jv::Object& area = parent ? jv::CreateStretched(*parent, "Joystick") : scene.CreateObject("Joystick");
        // A root object made by the scene gets its RectTransform here; this branch serves the test
        // without a canvas.
        if (!parent) {
            area.Add<jv::RectTransform>();
        }
        jv::Object& base = jv::CreateElement(area, "Base", {.anchorMin = {0, 0}, .anchorMax = {0, 0}});
        settings.background = base.Get<jv::RectTransform>();
        settings.handle = jv::CreateElement(base, "Knob").Get<jv::RectTransform>();
        settings.actionBorder = jv::CreateElement(base, "Ring").Get<jv::RectTransform>();
        settings.backgroundRadius = 100.0f;
        settings.actionBorderRadius = 60.0f;
        auto& joystick = area.Add<ModularDynamicJoystick>(settings);
        Frame();
        handler = area.Get<MiniGameSystem::InputEventHandler>();
        return joystick;
    }
    jv::vec2 BaseCentre(const JoystickSettings& settings) const {
        return settings.background->ToScreen().Apply(jv::vec2(0.0f));
    }

    MiniGameSystem::InputEventHandler* handler = nullptr;
    const jv::vec2 press{500.0f, 700.0f};
};

TEST_F(JoystickTest, InputIsTheOffsetInRadiiAndTheBaseFollowsBeyondReach) {
    JoystickSettings settings;
    auto& joystick = Make(settings, canvas);
    jv::RectTransform* base = canvas->Find("Joystick/Base")->Get<jv::RectTransform>();
    Down(*handler, press);
    EXPECT_TRUE(joystick.IsTouching());
    EXPECT_TRUE(base->GetObject().ActiveSelf());
    // The base appears where the press lands, so a press alone gives no offset.
    EXPECT_NEAR(glm::length(joystick.RawInput()), 0.0f, 1e-4f);

    Drag(*handler, press + jv::vec2(100.0f, 0.0f));  // the base's edge
    EXPECT_NEAR(joystick.Horizontal(), 1.0f, 1e-4f);
    Drag(*handler, press + jv::vec2(0.0f, 200.0f));  // twice as far: the direction, and the base moves
    EXPECT_NEAR(joystick.Vertical(), 1.0f, 1e-4f);
    EXPECT_NEAR(joystick.Horizontal(), 0.0f, 1e-4f);
    const jv::vec2 centre = base->ToScreen().Apply(jv::vec2(0.0f));
    // The pointer is 200 from the centre and the radius is 100, so the base moves up by the excess
    // of 100 and its edge is under the pointer again.
    EXPECT_NEAR(centre.y, press.y + 100.0f, 0.5f);

    Up(*handler, press);
    EXPECT_FALSE(joystick.IsTouching());
    EXPECT_FALSE(base->GetObject().ActiveSelf());
    EXPECT_EQ(joystick.RawInput(), jv::vec2(0.0f));
}

TEST_F(JoystickTest, SnappingGivesEightDirections) {
    auto& joystick = Make({.snapX = true, .snapY = true}, canvas);
    // Angles run clockwise from up. 45 degrees sets both axes, while 10 keeps only the vertical
    // one and 80 only the horizontal one.
    const struct {
        float degreesFromUp;
        float horizontal;
        float vertical;
    } cases[] = {{45, 1, 1}, {10, 0, 1}, {80, 1, 0}, {-135, -1, -1}, {170, 0, -1}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.degreesFromUp);
        const float radians = glm::radians(row.degreesFromUp);
        Down(*handler, press);
        // Sine gives x and cosine y because the angle is measured from up. The drag of 50 is half
        // the radius, so an expected 1 shows that the value is snapped and not just scaled.
        Drag(*handler, press + 50.0f * jv::vec2(std::sin(radians), std::cos(radians)));
        EXPECT_EQ(joystick.Horizontal(), row.horizontal);
        EXPECT_EQ(joystick.Vertical(), row.vertical);
        Up(*handler, press);
    }
}

TEST_F(JoystickTest, AHorizontalJoystickMovesOnlySideways) {
    auto& joystick = Make({.axisOptions = AxisOptions::Horizontal}, canvas);
    Down(*handler, press);
    // 40 sideways over the radius of 100 gives 0.4. The 70 upwards must leave no trace, neither in
    // the vertical axis nor in the knob's position.
    Drag(*handler, press + jv::vec2(40.0f, 70.0f));
    EXPECT_EQ(joystick.Vertical(), 0.0f);
    EXPECT_NEAR(joystick.Horizontal(), 0.4f, 1e-4f);
    EXPECT_EQ(canvas->Find("Joystick/Base/Knob")->Get<jv::RectTransform>()->anchoredPosition.y, 0.0f);
}

TEST_F(JoystickTest, TheActionRingSplitsDragsAndReleasesIntoLayers) {
    auto& joystick = Make({}, canvas);
    std::string log;
    joystick.OnFirstLayer.Subscribe(joystick, [&] { log += "1"; });
    joystick.OnSecondLayer.Subscribe(joystick, [&] { log += "2"; });
    joystick.OnStartLayer.Subscribe(joystick, [&] { log += "0"; });
    joystick.FirstSpecialMove.Subscribe(joystick, [&] { log += "a"; });
    joystick.SecondSpecialMove.Subscribe(joystick, [&] { log += "b"; });
    Down(*handler, press);                          // a drag at the centre: inside
    Drag(*handler, press + jv::vec2(80.0f, 0.0f));  // outside the ring of 60
    Up(*handler, press);
    Down(*handler, press);
    Up(*handler, press);
    // The first press logs 1 and the drag to 80 logs 2. The release then logs 2b0: the layer once
    // more, its special move, and the return to the start. It uses the layer of the last drag,
    // although the pointer is released at the centre. The second press logs 1 and its release 1a0.
    EXPECT_EQ(log, "122b011a0");
}

TEST_F(JoystickTest, OutsideACanvasItSaysSo) {
    Make({}, nullptr);
    // The count is asserted first because reading errors[0] from an empty list would be undefined.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "The Joystick is not placed inside a canvas");
    errors.clear();
}

}  // namespace
}  // namespace componenttest
