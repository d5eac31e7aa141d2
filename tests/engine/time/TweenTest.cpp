/*
 * Checks tweens, sequences, easing functions and curves. Most tween tests make a tween on the
 * fixture's object, run frames whose lengths add up to a known time, and compare the value with
 * the one worked out from that time. Tweens::Update comes after the scene's frame and before
 * destroys, so a destroyed owner's tweens still run in its last frame. Callbacks write to locals
 * of the test. The easing and curve tests at the end are plain functions of their input and need
 * no frames.
 */
#include "engine/time/Tween.h"

#include <stdexcept>

#include "engine/time/FrameDriver.h"

namespace jv {
namespace {

using testing::FrameDriver;

constexpr float kTolerance = 1e-4f;

class TweenTest : public FrameDriver {
protected:
    // Created while the fixture is constructed, before SetUp runs; this works because the base
    // class has already built the scene.
    Object& object = scene.CreateObject("tweened");
};

TEST_F(TweenTest, StartValueIsReadAtTheFirstUpdateNotWhenMade) {
    Tweens::Move(object, vec3(10.0f, 0.0f, 0.0f), 1.0f).SetDelay(0.5f);
    object.SetPosition(vec3(5.0f, 0.0f, 0.0f));  // moved after the tween was made
    Frames(20, 0.02);
    EXPECT_NEAR(object.Position().x, 5.0f, kTolerance);  // still in the delay
    object.SetPosition(vec3(6.0f, 0.0f, 0.0f));
    // Of these 0.6 s the first 0.1 s ends the delay and 0.5 s moves the object. One frame is worth
    // 0.08 units, hence the wider tolerance below.
    Frames(30, 0.02);
    EXPECT_NEAR(object.Position().x, 8.0f, 0.1f);  // half way from 6 to 10
    Frames(30, 0.02);
    EXPECT_NEAR(object.Position().x, 10.0f, kTolerance);
}

TEST_F(TweenTest, IdsAreNeverReused) {
    const TweenId first = Tweens::DelayedCall(object, 1.0f, [] {}).Id();
    Tweens::Cancel(first);
    // A reset drops the tweens but must not restart the id counter, or a handle kept from before
    // could reach a new tween.
    Tweens::Reset();
    const TweenId second = Tweens::DelayedCall(object, 1.0f, [] {}).Id();
    const TweenId sequence = Tweens::Sequence(object).Id();
    EXPECT_GT(second, first);
    EXPECT_GT(sequence, second);
    EXPECT_FALSE(Tween(first).IsRunning());
    Tweens::Pause(first);  // an old id reaches nothing
    EXPECT_FALSE(Tweens::IsPaused(second));
}

TEST_F(TweenTest, RestartedEveryFrameStillAdvances) {
    const vec3 target(1.0f, 0.0f, 0.0f);
    for (int frame = 0; frame < 120; ++frame) {
        Tweens::CancelAll(object);
        // A new tween must advance in its very first update. Each one covers 1/30 of the distance
        // left, so after 120 frames about 0.017 remains. If the first update only read the start
        // value, the object would never move.
        Tweens::Move(object, target, 0.5f);
        Frame();
    }
    EXPECT_GT(object.Position().x, 0.9f);
}

TEST_F(TweenTest, LoopCountsAndPingPong) {
    struct Case {
        const char* name;
        int loops;
        LoopMode mode;
        bool eachRepeat;
        float endValue;
        int completions;
    };
    const std::vector<Case> cases = {
        {"once", 1, LoopMode::Restart, false, 1.0f, 1},
        {"three restarts", 3, LoopMode::Restart, false, 1.0f, 1},
        {"three restarts, each reported", 3, LoopMode::Restart, true, 1.0f, 3},
        {"two ping-pongs end at the start", 2, LoopMode::PingPong, false, 0.0f, 1},
        {"ping-pong each reported", 2, LoopMode::PingPong, true, 0.0f, 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Starts outside the tween's range, so a setter that is never called shows up.
        float value = -1.0f;
        float highest = 0.0f;
        int completions = 0;
        const Tween tween = Tweens::Value(object, 0.0f, 1.0f, 0.1f,
                                          [&](float v) {
                                              value = v;
                                              highest = std::max(highest, v);
                                          })
                                .SetLoops(each.loops, each.mode)
                                .SetCompleteOnRepeat(each.eachRepeat)
                                .OnComplete([&] { ++completions; });
        Frames(100, 0.01);
        EXPECT_FALSE(tween.IsRunning());
        EXPECT_FLOAT_EQ(value, each.endValue);
        // The far end must be delivered exactly, even when the loop turns back there and finishes
        // at 0.
        EXPECT_FLOAT_EQ(highest, 1.0f);
        EXPECT_EQ(completions, each.completions);
    }
}

TEST_F(TweenTest, EndlessLoopCancelledWithCompletionCompletesOnce) {
    int completions = 0;
    const Tween tween = Tweens::Value(object, 0.0f, 1.0f, 0.2f, [](float) {})
                            .SetLoops(kLoopForever)
                            .SetCompleteOnRepeat()
                            .OnComplete([&] { ++completions; });
    Frames(50, 0.01);  // 0.5 s: two repeats
    EXPECT_EQ(completions, 2);
    // Completes the running loop as it cancels, which adds the third completion to the two repeats
    // at 0.2 s and 0.4 s.
    Tweens::Cancel(tween.Id(), true);
    Tweens::Cancel(tween.Id(), true);  // a second cancel reaches nothing
    Frames(50, 0.01);
    EXPECT_EQ(completions, 3);
}

TEST_F(TweenTest, ShakeAndPunchEndWhereTheyBegan) {
    using Maker = Tween (*)(Object&, vec3, float);
    const std::vector<std::pair<const char*, Maker>> makers = {
        {"punch position", &Tweens::PunchPosition}, {"punch scale", &Tweens::PunchScale},
        {"punch rotation", &Tweens::PunchRotation}, {"shake position", &Tweens::ShakePosition},
        {"shake rotation", &Tweens::ShakeRotation}, {"shake scale", &Tweens::ShakeScale},
    };
    const vec3 position(1.0f, 2.0f, 3.0f);
    const vec3 euler(10.0f, 20.0f, 30.0f);
    const vec3 scale(2.0f);
    for (const auto& [name, make] : makers) {
        SCOPED_TRACE(name);
        // The pose is set again for each maker, so one that failed to return cannot disturb the
        // next.
        object.SetLocalPosition(position);
        object.SetLocalEuler(euler);
        object.SetLocalScale(scale);
        bool moved = false;
        make(object, vec3(0.5f, 4.0f, 1.0f), 0.3f).OnUpdate([&](float) {
            moved = moved || object.LocalPosition() != position || object.LocalScale() != scale ||
                    glm::distance(object.LocalEuler(), euler) > 0.1f;
        });
        // 0.35 s in all, so the 0.3 s tween has ended. Position and scale must then be back
        // exactly; the angles get a small tolerance.
        Frames(7, 0.05);
        EXPECT_TRUE(moved);
        EXPECT_EQ(object.LocalPosition(), position);
        EXPECT_EQ(object.LocalScale(), scale);
        EXPECT_LT(glm::distance(object.LocalEuler(), euler), 1e-3f);
    }
}

TEST_F(TweenTest, OwnerDyingWithTweenAndDelayedCallPendingStopsThemSilently) {
    Object& doomed = scene.CreateObject("doomed");
    auto& component = doomed.Add<Component>();
    int calls = 0;
    Tweens::Move(doomed, vec3(5.0f), 1.0f).OnComplete([&] { ++calls; });
    Tweens::DelayedCall(component, 0.5f, [&] { ++calls; });
    Tweens::Value(component, 0.0f, 1.0f, 1.0f, [&](float) { ++calls; });
    Frame();
    const int callsBefore = calls;
    doomed.Destroy();
    Frame();  // destroyed at the end of this frame; its tweens still ran in it
    const int callsAtDestruction = calls;
    // About 1.7 s, longer than every duration above, so any tween or call that survived its owner
    // would have raised the count.
    Frames(100);
    EXPECT_GT(callsBefore, 0);
    EXPECT_EQ(calls, callsAtDestruction);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, CallbacksMayCancelThemselvesAndStartNewTweens) {
    int updates = 0;
    bool followUpDone = false;
    Tween self;
    // The callbacks capture self by reference and first run in an update, by which time it has
    // been assigned.
    self = Tweens::Value(object, 0.0f, 1.0f, 1.0f, [](float) {}).OnUpdate([&](float) {
        ++updates;
        // Cancelling with completion runs OnComplete from inside this update; the tween is then
        // over, so only one update is counted.
        Tweens::Cancel(self.Id(), true);
    });
    self.OnComplete([&] {
        Tweens::Cancel(self.Id());  // cancelling inside its own completion is harmless
        Tweens::DelayedCall(object, 0.1f, [&] { followUpDone = true; });
    });
    Frames(10);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(followUpDone);
}

TEST_F(TweenTest, PausedScopeFreezesMidTweenAndResumeContinues) {
    const ScopeId scope = Scopes::Create();
    object.SetScope(scope);
    Tweens::MoveLocalAxis(object, Axis::X, 1.0f, 1.0f);
    Frames(25, 0.02);
    Scopes::SetPaused(scope, true);
    const float atPause = object.LocalPosition().x;
    EXPECT_NEAR(atPause, 0.5f, 0.01f);
    Frames(100, 0.02);
    EXPECT_EQ(object.LocalPosition().x, atPause);
    EXPECT_TRUE(Tweens::IsTweening(object));
    Scopes::SetPaused(scope, false);
    // Half a second ran before the pause and 0.24 s runs now, which gives 0.74; the two paused
    // seconds count for nothing.
    Frames(12, 0.02);
    EXPECT_NEAR(object.LocalPosition().x, 0.74f, 0.01f);
    Scopes::Release(scope);
}

TEST_F(TweenTest, InactiveHostKeepsRunningAndCancelReachesOnlyItsTarget) {
    object.SetActive(false);
    Object& other = scene.CreateObject("other");
    Tweens::ScaleAxis(object, Axis::Y, 3.0f, 0.1f);
    Tweens::Scale(other, vec3(2.0f), 0.1f);
    // Cancelled before any update ran, so the other object keeps its scale of 1.
    Tweens::CancelAll(other);
    Frames(10);
    EXPECT_FLOAT_EQ(object.LocalScale().y, 3.0f);
    EXPECT_EQ(other.LocalScale(), vec3(1.0f));
}

TEST_F(TweenTest, CancelInScopeLeavesOtherScopesRunning) {
    const ScopeId scope = Scopes::Create();
    object.SetScope(scope);
    Object& screen = scene.CreateObject("screen");
    Tweens::Move(object, vec3(1.0f), 0.1f);
    Tweens::Move(screen, vec3(1.0f), 0.1f);
    Tweens::CancelInScope(scope);
    EXPECT_FALSE(Tweens::IsTweening(object));
    EXPECT_TRUE(Tweens::IsTweening(screen));
    Scopes::Release(scope);
}

TEST_F(TweenTest, UnscaledDelayedCallRunsAtTimeScaleZero) {
    Time::SetScale(0.0f);
    bool unscaled = false;
    bool scaled = false;
    Tweens::DelayedCall(object, 0.2f, [&] { unscaled = true; }).SetUnscaled();
    Tweens::DelayedCall(object, 0.2f, [&] { scaled = true; });
    // About 0.33 s of real time, past both 0.2 s delays.
    Frames(20);
    EXPECT_TRUE(unscaled);
    EXPECT_FALSE(scaled);
}

TEST_F(TweenTest, RotateIsAbsoluteOverSeveralTurnsAndRotateAroundTurnsAboutAnAxis) {
    float highestYaw = 0.0f;
    Tweens::Rotate(object, vec3(0.0f, 720.0f, 0.0f), 1.0f).OnUpdate([&](float progress) {
        // Only the first quarter is sampled, which ends at half a turn, before the angle read back
        // can wrap. With 14.4 degrees a frame, the twelfth frame is at 0.24 and reads 172.8. A
        // turn by the shortest way would not move at all, since 720 degrees is the starting pose.
        if (progress <= 0.25f) {
            highestYaw = std::max(highestYaw, object.Euler().y);
        }
    });
    Frames(50, 0.02);
    EXPECT_GT(highestYaw, 170.0f);  // a quarter of the time is half a turn
    // The added degree moves the value off the wrap point: 359.995 and 0.005 are both near zero
    // turn, and become 0.995 and 1.005.
    EXPECT_NEAR(WrapDegrees(object.Euler().y + 1.0f), 1.0f, 1e-2f);

    Object& wheel = scene.CreateObject("wheel");
    Tweens::RotateAround(wheel, vec3(0.0f, 0.0f, 1.0f), 90.0f, 0.2f);
    Frames(10, 0.02);
    // A quarter turn about z carries up from +y to -x.
    EXPECT_NEAR(glm::distance(wheel.Up(), vec3(-1.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);
}

TEST_F(TweenTest, SequenceRunsStepsInOrderEachFromWhereThePreviousEnded) {
    std::vector<std::string> events;
    TweenSequence sequence = Tweens::Sequence(object);
    // Appending hands the tween to the sequence: it waits for its turn and reads its start value
    // then, so the second move goes from 1 to 3.
    sequence.Append(Tweens::MoveLocalAxis(object, Axis::X, 1.0f, 0.1f))
        .AppendCallback([&] { events.push_back("x=" + std::to_string(object.LocalPosition().x)); })
        .AppendDelay(0.1f)
        .Append(Tweens::MoveLocalAxis(object, Axis::X, 3.0f, 0.1f));
    EXPECT_NEAR(sequence.Duration(), 0.3f, 1e-5f);
    // At 0.12 s the first move and the callback are done and the delay, which lasts until 0.2 s,
    // is still running.
    Frames(12, 0.01);
    EXPECT_EQ(events, (std::vector<std::string>{"x=1.000000"}));
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 1.0f);  // the second move has not begun
    Frames(20, 0.01);
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 3.0f);

    TweenSequence cancelled = Tweens::Sequence(object);
    cancelled.Append(Tweens::MoveLocalAxis(object, Axis::X, 0.0f, 0.1f));
    // The appended move goes with its sequence; left running by itself it would have brought x to
    // 0.
    Tweens::Cancel(cancelled.Id());
    Frames(20, 0.01);
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 3.0f);
}

TEST_F(TweenTest, PauseResumeAndRetime) {
    float value = 0.0f;
    const Tween tween = Tweens::Value(object, 0.0f, 10.0f, 1.0f, [&](float v) { value = v; });
    Frames(10, 0.02);
    Tweens::Pause(tween.Id());
    Frames(10, 0.02);
    EXPECT_NEAR(value, 2.0f, 1e-3f);
    Tweens::Resume(tween.Id());
    // Puts the tween at 0.5 s of its 1 s; the next frame makes it 0.52 s, hence 5.2.
    Tweens::SetProgress(tween.Id(), 0.5f);
    Frame(0.02);
    EXPECT_NEAR(value, 5.2f, 1e-3f);
    Tweens::SetFromTo(tween.Id(), vec4(100.0f, 0, 0, 0), vec4(200.0f, 0, 0, 0));
    // A new duration keeps the elapsed time, not the progress: 0.52 s and one more frame are 0.54
    // s of 2 s, or 0.27 of the way from 100 to 200. Keeping the progress would give about 153.
    Tweens::SetDuration(tween.Id(), 2.0f);
    Frame(0.02);
    EXPECT_NEAR(value, 127.0f, 1e-2f);  // 0.54 s of 2 s
}

TEST_F(TweenTest, ExceptionInACallbackIsLoggedAndTheTweenGoesOn) {
    int updates = 0;
    bool completed = false;
    // The setter throws in every update, yet OnUpdate still follows it and time still advances to
    // completion.
    Tweens::Value(object, 0.0f, 1.0f, 0.05f, [](float) {
        throw std::runtime_error("setter failed");
    }).OnUpdate([&](float) {
          ++updates;
      }).OnComplete([&] { completed = true; });
    Frames(5);
    EXPECT_GT(updates, 1);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(errors.empty());
}

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOneButPunchAndShakeReturnToZero) {
    // The loop stops at Shake, so an ease declared after it would not be checked here.
    for (int i = 0; i <= static_cast<int>(Ease::Shake); ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        const bool returns = ease == Ease::Punch || ease == Ease::Shake;
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(Evaluate(ease, 1.0f), returns ? 0.0f : 1.0f, 1e-5f);
        EXPECT_TRUE(std::isfinite(Evaluate(ease, 0.5f)));
    }
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);   // pulls back first
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);  // overshoots
    EXPECT_GT(Evaluate(Ease::Punch, 0.15f), 0.5f);
}

TEST(Easing, CurvesPassThroughTheirKeysAndClampOutside) {
    const FloatCurve linear = FloatCurve::Linear({{0.0f, 0.0f}, {1.0f, 2.0f}, {2.0f, 0.0f}});
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1.0f);
    // Half way down from 2 to 0. Outside the keys, the next two checks get the value of the
    // nearest end key.
    EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(3.0f), 0.0f);
    const FloatCurve smooth = FloatCurve::Smooth({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 1.0f);
    EXPECT_NEAR(smooth.Evaluate(0.4999f), smooth.Evaluate(0.5001f), 1e-3f);  // no kink at a key
    EXPECT_GT(smooth.Evaluate(0.25f), 0.0f);
    EXPECT_FLOAT_EQ(FloatCurve::EaseInOut().Evaluate(0.5f), 0.5f);
}

}  // namespace
}  // namespace jv
