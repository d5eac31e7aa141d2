// The keyboard's companions: the text-field binding, the curve animations and delays, and the
// physics-step countdown.

#include <gtest/gtest.h>

#include "components/AnimationHelper.h"
#include "components/ComponentFixture.h"
#include "components/KeyboardFunction.h"
#include "components/TimerCounter.h"
#include "components/VirtualKeyboard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace componenttest {
namespace {

using namespace VirtualKeyboard;

using CompanionsTest = ComponentFixture;

TEST_F(CompanionsTest, TheBindingWritesTypedKeysIntoTheFieldAndBackOnEmptyDoesNothing) {
    jv::Object& root = jv::CreateElement(*canvas, "Keyboard");
    auto& group = root.Add<jv::CanvasGroup>();
    auto& keyboard = root.Add<KeyboardFunction>(KeyboardSettings{.canvasKeyboard = &group});
    jv::Object& fieldObject = jv::CreateElement(*canvas, "Field");
    auto& field = fieldObject.Add<jv::InputField>();
    field.textComponent = &jv::CreateStretched(fieldObject, "Text").Add<jv::Text>();
    auto& area = fieldObject.Add<jv::CanvasGroup>();
    auto& binding = canvas->Add<VirtualKeyboard::VirtualKeyboard>(
        VirtualKeyboardSettings{.keyboard = &keyboard, .inputAnswer = &field, .inputArea = &area});
    Frames(2);
    // Nothing in the test focuses the field, so the focus has to come from the binding within
    // these two frames.
    EXPECT_TRUE(field.IsFocused());

    // The events are raised directly, so the keyboard needs no key objects.
    keyboard.onBackKeyPressEvent();
    EXPECT_EQ(field.Value(), "");
    keyboard.onKeyPressEvent("h");
    keyboard.onKeyPressEvent("i");
    EXPECT_EQ(field.Value(), "hi");
    EXPECT_EQ(binding.CurrentText(), "hi");
    keyboard.onBackKeyPressEvent();
    // Back takes one character off the end: hi becomes h.
    EXPECT_EQ(field.Value(), "h");

    // Hiding clears the leftover h and stops the area from blocking raycasts within the call
    // itself, as no frame runs before the checks.
    binding.ShowKeyboard(false);
    EXPECT_EQ(field.Value(), "");
    EXPECT_FALSE(area.blocksRaycasts);
    binding.ShowKeyboard(true);
    // Alpha and interactable are checked only after 0.3 s, which leaves the area time to reach its
    // full alpha.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(area.alpha, 1.0f);
    EXPECT_TRUE(area.interactable);
}

TEST_F(CompanionsTest, ALerpOfNoTimeCallsTheEndValueOnceThenTheCompletion) {
    std::vector<float> values;
    bool completed = false;
    AnimationHelper::lerpMe(
        0.0f, [&](float v) { values.push_back(v); }, [&] { completed = true; });
    // With no time to spread over, the single value is the end, 1, and a start value of 0 is not
    // sent. No frame runs here, so both callbacks were made before lerpMe returned.
    EXPECT_EQ(values, std::vector<float>{1.0f});
    EXPECT_TRUE(completed);
}

TEST_F(CompanionsTest, ALerpEndsOneFrameAfterPassingItsTime) {
    std::vector<float> values;
    bool completed = false;
    AnimationHelper::lerpMe(
        0.1f, [&](float v) { values.push_back(v); }, [&] { completed = true; });
    Seconds(0.2);
    ASSERT_TRUE(completed);
    EXPECT_FLOAT_EQ(values.front(), 0.0f);
    // Frames seldom land exactly on 0.1 s and the last t is not clamped, so a callback has to cope
    // with a value slightly over 1.
    EXPECT_GE(values.back(), 1.0f) << "the last call uses a t at or just above 1";
}

TEST_F(CompanionsTest, DelaysBelowAMillisecondCallBackAtOnce) {
    // The counter serves only as the component that hosts the delays; its own countdown is never
    // started.
    auto& host = canvas->Add<TimerCounter>();
    int calls = 0;
    AnimationHelper::playAfterDelay(host, 0.0005f, [&] { ++calls; });
    // No frame has run yet, so the call was made inside playAfterDelay.
    EXPECT_EQ(calls, 1);
    AnimationHelper::playAfterDelay(host, 0.5f, [&] { ++calls; });
    // 0.4 s is still short of the 0.5 s delay; the next 0.2 s brings the total to 0.6 and the
    // second call.
    Seconds(0.4);
    EXPECT_EQ(calls, 1);
    Seconds(0.2);
    EXPECT_EQ(calls, 2);
}

TEST_F(CompanionsTest, TwoAnimationHelpersInTheSceneLogTheErrorAndTheFirstIsKept) {
    auto& first = scene.CreateObject("One").Add<AnimationHelper>();
    scene.CreateObject("Two").Add<AnimationHelper>();
    EXPECT_EQ(&AnimationHelper::Get(), &first);
    ASSERT_EQ(errors.size(), 1u);
    // The test looks for a part of the message, so the wording around it may change.
    EXPECT_NE(errors[0].find("[Singleton] Something went really wrong"), std::string::npos);
}

TEST_F(CompanionsTest, ACountdownOfThreeSecondsEndsOnceAndStopsFull) {
    auto& counter = canvas->Add<TimerCounter>();
    int ends = 0;
    std::vector<int> seconds;
    counter.StartTimerUpdateSeconds(
        3.0f, [&] { ++ends; }, [&](int s) { seconds.push_back(s); });
    // The two runs stop at 2.9 s and 3.1 s, which pins the end to that window and leaves room for
    // frame steps.
    Seconds(2.9);
    EXPECT_EQ(ends, 0);
    Seconds(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(counter.CurrentState(), CounterState::STOP);
    // On ending, the timer goes back to the full 3 s, so a value of zero can't serve as the sign
    // that the countdown is over; the state does.
    EXPECT_FLOAT_EQ(counter.timer, 3.0f);
    // A fresh counter's last report stands at 0, so the first step reports the whole time.
    EXPECT_EQ(seconds, (std::vector<int>{3, 2, 1}));
    // The refilled timer must not begin another round by itself.
    Seconds(1.0);
    EXPECT_EQ(ends, 1);
}

TEST_F(CompanionsTest, APausedCountdownHoldsItsTime) {
    auto& counter = canvas->Add<TimerCounter>();
    // The null callback is never due here: the countdown runs for about 1.5 of its 3 s.
    counter.StartTimer(3.0f, nullptr);
    Seconds(1.0);
    counter.PauseTimer();
    const float left = counter.timer;
    Seconds(1.0);
    // The timer is compared with the value read right after the pause, so a pause that let even a
    // few steps through would fail.
    EXPECT_FLOAT_EQ(counter.timer, left);
    counter.ContinueTimer();
    Seconds(0.5);
    EXPECT_LT(counter.timer, left);
}

}  // namespace
}  // namespace componenttest
