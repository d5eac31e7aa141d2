/*
 * Checks a countdown timer through what it shows and calls: the digits, the ring's fill, the
 * group's alpha and the completion callback. The fixture puts the timer on its own element and
 * initializes it to 10 s without starting it, so each fixture test begins at full time and chooses
 * when to start. The format table needs no scene and calls the static function directly.
 */
#include <gtest/gtest.h>

#include "components/ComponentFixture.h"
#include "components/CountdownTimerBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace componenttest {
namespace {

using UseReadyComponents::CountdownTimerBehaviour;
using UseReadyComponents::TimerType;

class CountdownTest : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        jv::Object& object = jv::CreateElement(*canvas, "Timer");
        group = &object.Add<jv::CanvasGroup>();
        text = &jv::CreateElement(object, "Text").Add<jv::Text>();
        ring = &jv::CreateElement(object, "Ring").Add<jv::Image>();
        timer = &object.Add<CountdownTimerBehaviour>(
            UseReadyComponents::CountdownTimerSettings{.circularBar = ring, .timerText = text, .canvasGroup = group});
        timer->Initialize(
            10.0f, [this] { ++completions; }, TimerType::SecondsOnly);
        Frame();
    }

    jv::CanvasGroup* group = nullptr;
    jv::Text* text = nullptr;
    jv::Image* ring = nullptr;
    CountdownTimerBehaviour* timer = nullptr;
    int completions = 0;
};

TEST_F(CountdownTest, TenSecondsCountDownAndCallBackOnceTheFrameAfterZero) {
    EXPECT_EQ(text->text, "10");
    timer->StartTimer();
    Frame();
    // One frame takes the time just below 10, and whole seconds are cut, not rounded, so 9 shows
    // at once.
    EXPECT_EQ(text->text, "9");
    EXPECT_NEAR(ring->fillAmount, timer->RemainingTime() / 10.0f, 1e-6f);
    // The loop ends on the frame that uses up the time. The callback is due one frame later, so
    // the count is still 0 right after the loop.
    while (timer->RemainingTime() > 0.0f) {
        EXPECT_EQ(completions, 0);
        Frame();
    }
    EXPECT_EQ(text->text, "0");
    EXPECT_EQ(completions, 0);
    Frame();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(timer->IsComplete());
    Frames(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(CountdownTest, StopFreezesTheTimeAndStartGoesOnFromThere) {
    timer->StartTimer();
    Seconds(2.0);
    timer->StopTimer();
    const float left = timer->RemainingTime();
    const float fill = ring->fillAmount;
    Seconds(3.0);
    EXPECT_EQ(timer->RemainingTime(), left);
    EXPECT_EQ(ring->fillAmount, fill);
    timer->StartTimer();
    Seconds(1.0);
    // The second start must not go back to 10: about 2 s went before the stop and 1 s after it, so
    // some 7 s remain.
    EXPECT_NEAR(timer->RemainingTime(), left - 1.0f, 0.02f);
}

TEST_F(CountdownTest, HidingTheTimerKeepsItRunning) {
    timer->StartTimer();
    timer->HideTimer();
    EXPECT_EQ(group->alpha, 0.0f);
    Seconds(1.0);
    // One second off 10 leaves about 9.0, and the 0.1 above that is slack for frame steps; a timer
    // halted by hiding would still read 10.
    EXPECT_LT(timer->RemainingTime(), 9.1f);
    timer->ShowTimer();
    EXPECT_EQ(group->alpha, 1.0f);
}

TEST(CountdownFormat, EachFormatShowsTheTimeLeftAndNeverANegativeOrSixtySeconds) {
    // Minutes and seconds round to the nearest second before they are split, so 59.6 becomes 60
    // and carries to 01:00, while 75.2 stays at 01:15. Seconds alone are cut: 9.99 gives 9.
    const struct {
        float seconds;
        TimerType type;
        const char* text;
    } cases[] = {
        {9.99f, TimerType::SecondsOnly, "9"},          {0.4f, TimerType::SecondsOnly, "0"},
        {-0.02f, TimerType::SecondsOnly, "0"},         {5.3f, TimerType::SecondAndMilli, " 05.30"},
        {-0.02f, TimerType::SecondAndMilli, " 00.00"}, {75.2f, TimerType::MinuteAndSec, "01:15"},
        {59.6f, TimerType::MinuteAndSec, "01:00"},     {119.5f, TimerType::MinuteAndSec, "02:00"},
        {-0.3f, TimerType::MinuteAndSec, "00:00"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(CountdownTimerBehaviour::Format(row.seconds, row.type), row.text) << row.seconds;
    }
}

}  // namespace
}  // namespace componenttest
