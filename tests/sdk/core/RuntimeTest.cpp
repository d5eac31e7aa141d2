/*
 * Drives the SDK runtime on a clock moved by hand and checks what depends on frames: the ready
 * event, timers, pipelines and delayed routines. Time passes only when a test advances the clock,
 * and waiting work moves on only when the runtime's update and late update run after it. Timers
 * also listen to the background and foreground events, so a test can let time pass without frames
 * and see how it is counted. The expected moments follow from the start time plus the duration,
 * checked just before and just after.
 */
#include "engine/platform/HttpClient.h"
#include "sdk/SdkFixture.h"
#include "sdk/core/CoroutineRunner.h"
#include "sdk/core/Pipeline.h"
#include "sdk/core/QuenzarRuntime.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/Timer.h"

namespace sdktest {
namespace {

class RuntimeTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        QuenzarRuntime::Initialize();
        Timer::TrackBackground();
    }
    // Moves the clock to `time` in steps of a frame, running the frame events.
    void RunUntil(double time, double frame = 0.1) {
        // The last step is cut so the clock lands on the given time. The tolerance ends the loop
        // when rounding leaves a tiny remainder, which would otherwise add one more, almost empty
        // frame.
        while (clock.Unscaled() + 1e-9 < time) {
            clock.Advance(std::min(frame, time - clock.Unscaled()));
            QuenzarRuntime::Update();
            QuenzarRuntime::LateUpdate();
        }
    }
    // Only tells the SDK about the change; a test moves the clock itself to let background time
    // pass.
    void Background(bool on) { QuenzarSDK::SendSDKEvent(on ? "BGHANDLE_OnBackground" : "BGHANDLE_OnForeground"); }
};

TEST_F(RuntimeTest, FrameNamesCountAsEmittedBeforeAnyFrame) {
    // SetUp has initialized the runtime but no update has run, so the names count from
    // initialization on.
    EXPECT_TRUE(QuenzarSDK::IsEventEmitted(
        {"Unity_OnUpdate", "Unity_OnLateUpdate", "Unity_OnApplicationPauseTrue", "Unity_OnAwake"}));
}

TEST_F(RuntimeTest, SdkReadyIsSentOnceWhenAllFourHaveStarted) {
    int ready = 0;
    QuenzarSDK::AddListener("OnSDKReady", NoArgCallback::Make(this, [&] { ++ready; }));
    QuenzarRuntime::Start();
    QuenzarSDK::SendSDKEvent("OnMediationSdkInitializedEvent");
    QuenzarSDK::SendSDKEvent("RConf_FetchingCompleted");
    QuenzarSDK::SendSDKEvent("InternalAppTracking_AppTrackerInitialized");
    // Three of the four have reported, and a whole second of frames must not send the ready event.
    RunUntil(1);
    EXPECT_EQ(ready, 0);
    QuenzarSDK::SendSDKEvent("Analytics_ANALYTICS_INITIALIZED");
    // Runs on for many frames after the fourth report, so a repeated event would show as a count
    // above 1.
    RunUntil(2);
    EXPECT_EQ(ready, 1);
}

// Started at 100 with 10 s to run, 3 s are used by 103. The 7 s in the background do not count, so
// the remaining 7 s run from 110 and end at 117.
TEST_F(RuntimeTest, TimerLeavesOutBackgroundTime) {
    RunUntil(100);
    bool done = false;
    Timer timer(10);
    timer.SetOnComplete([&] { done = true; }).Start();
    RunUntil(103);
    Background(true);
    clock.Advance(7);  // no frames while in the background
    Background(false);
    RunUntil(116.9);
    EXPECT_FALSE(done);
    RunUntil(117.1);
    EXPECT_TRUE(done);
}

TEST_F(RuntimeTest, TimerStartedInTheBackgroundCountsFromTheReturn) {
    RunUntil(50);
    Background(true);
    bool done = false;
    Timer timer(10);
    timer.SetOnComplete([&] { done = true; }).Start();
    clock.Advance(5);
    Background(false);
    RunUntil(64.9);
    EXPECT_FALSE(done);
    EXPECT_NEAR(timer.ElapsedTime(), 9.9f, 0.01f);
    RunUntil(65.1);
    EXPECT_TRUE(done);
}

TEST_F(RuntimeTest, TimerPauseResumeAndAlterDuration) {
    int completions = 0;
    Timer timer(10);
    timer.SetOnComplete([&] { ++completions; }).Start();
    RunUntil(4);
    // 4 s are used, and the pause from 4 to 24 does not count. The 6 s that are left end at 30.
    timer.PauseTimer();
    RunUntil(24);
    timer.ResumeTimer();
    RunUntil(29.9);
    EXPECT_EQ(completions, 0);
    RunUntil(30.1);
    EXPECT_EQ(completions, 1);
    // Completed, counted from a start at 20: 5 s leaves it completed, 40 s re-arms it until 60.
    timer.AlterDuration(5);
    RunUntil(31);
    EXPECT_EQ(completions, 1);
    // The completed timer runs again, as 20 + 40 lies ahead of the clock, and calls its callback a
    // second time at 60.
    timer.AlterDuration(40);
    RunUntil(59.8);
    EXPECT_EQ(completions, 1);
    RunUntil(60.2);
    EXPECT_EQ(completions, 2);
}

TEST_F(RuntimeTest, RestartKeepsASingleSubscription) {
    int completions = 0;
    Timer timer(1);
    timer.SetOnComplete([&] { ++completions; });
    timer.Start();
    // Each start could subscribe to the frame event once more, and the callback would then run
    // several times. One completion, with none added up to 5 s, shows that a restart replaces the
    // subscription.
    timer.Restart();
    timer.Restart();
    RunUntil(1.5);
    EXPECT_EQ(completions, 1);
    RunUntil(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(RuntimeTest, RunOncePipelineThatFailsNeverSucceeds) {
    bool condition = false;
    int fails = 0, successes = 0;
    auto pipeline = Pipeline::Create();
    pipeline->AddSuccessCondition([&] { return condition; }).AddFailCallback([&] { ++fails; }).AddSuccessCallback([&] {
        ++successes;
    });
    pipeline->Evaluate();
    condition = true;
    // The first evaluation failed and used up the single run, so this one does nothing although
    // the condition now holds.
    pipeline->Evaluate();
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(successes, 0);

    auto repeated = Pipeline::Create();
    condition = false;
    repeated->AddSuccessCondition([&] { return condition; }).AddFailCallback([&] { ++fails; }).SetRunRepeatedly();
    repeated->Evaluate();
    repeated->Evaluate();
    // One failure from the first pipeline and two from the repeated one.
    EXPECT_EQ(fails, 3);
}

TEST_F(RuntimeTest, RoutinesWaitInGameOrRealTime) {
    QuenzarCoroutineRunner::Init();
    // At half speed 2 game seconds take 4 real ones, while the realtime wait ends after 2. The
    // quarter-second frames below land on both moments.
    clock.SetTimeScale(0.5);
    double scaledAt = -1, realAt = -1;
    QuenzarSDK::CoroutineRunner().DoAfterSeconds(2, [&] { scaledAt = clock.Unscaled(); });
    QuenzarSDK::CoroutineRunner().DoAfterSecondsRealtime(2, [&] { realAt = clock.Unscaled(); });
    RunUntil(5, 0.25);
    EXPECT_NEAR(realAt, 2.0, 0.01);
    EXPECT_NEAR(scaledAt, 4.0, 0.01);
}

TEST_F(RuntimeTest, CreatedTimersAreKeptAndStartAtOnce) {
    const std::size_t before = Timer::CacheSize();
    bool done = false;
    // The timer is not stored here and Start is not called; the cache keeps it alive until it
    // completes.
    Timer::Create(1).SetOnComplete([&] { done = true; });
    EXPECT_EQ(Timer::CacheSize(), before + 1);
    RunUntil(1.5, 0.25);
    EXPECT_TRUE(done);
}

TEST_F(RuntimeTest, GetRequestWithoutAClientFailsInsteadOfWaiting) {
    // An empty environment has no HTTP client. The callback must have run by the time GetRequest
    // returns, as no frame follows that could deliver it.
    SdkEnvironment::Set({});
    std::optional<jv::HttpError> error;
    QuenzarRuntime::GetRequest("https://example.invalid/", [&](const jv::HttpResponse& r) { error = r.error; });
    EXPECT_EQ(error, jv::HttpError::Other);
}

}  // namespace
}  // namespace sdktest
