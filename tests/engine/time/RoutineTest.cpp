/*
 * Checks when coroutine routines start, resume, stop and fail by running a known number of frames.
 * StartRoutine runs a routine at once up to its first unfinished wait; from then on the passes
 * inside Frame resume it, in the physics step, after the scene's frame callbacks or at the end of
 * the frame. Routines report through counters and step lists in the test body, which they reach by
 * reference. An exception that leaves a routine arrives in the fixture's error list through the
 * log hook.
 */
#include "engine/time/Routine.h"

#include <stdexcept>

#include "engine/time/FrameDriver.h"

namespace jv {
namespace {

using testing::FrameDriver;
using testing::kFrame;

// Sets a flag when the coroutine frame that holds it is destroyed.
struct Sentinel {
    // Points outside the coroutine frame, because the flag is read after that frame is gone.
    bool* destroyed;
    ~Sentinel() { *destroyed = true; }
};

// Takes a function and not a Wait, so that each turn awaits a fresh one. The first increment
// happens inside StartRoutine, so n frames of NextFrame leave the counter at n + 1. It runs until
// it is stopped.
Routine Count(int& counter, Wait (*wait)()) {
    for (;;) {
        ++counter;
        co_await wait();
    }
}

// The wait is passed by value so that it lives in the coroutine frame; done is a reference and
// must outlive the routine.
Routine WaitThen(Wait wait, int& done) {
    co_await std::move(wait);
    ++done;
}

class RoutineTest : public FrameDriver {};

TEST_F(RoutineTest, EachWaitResumesWhenItShould) {
    struct Case {
        const char* name;
        std::function<Wait()> wait;
        int framesUntilDone;  // whole frames after the one it was started in
    };
    const std::vector<Case> cases = {
        {"next frame", [] { return NextFrame(); }, 1},
        {"three frames", [] { return WaitFrames(3); }, 3},
        {"zero frames", [] { return WaitFrames(0); }, 0},
        {"0.1 s scaled", [] { return WaitSeconds(0.1f); }, 6},
        {"0 s still waits a frame", [] { return WaitSeconds(0.0f); }, 1},
        {"0.05 s real", [] { return WaitRealSeconds(0.05f); }, 3},
        {"condition already true", [] { return WaitUntil([] { return true; }); }, 0},
        {"while false", [] { return WaitWhile([] { return false; }); }, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Routines::Reset();
        int done = 0;
        Frame();
        StartRoutine(Owner::Forever(), WaitThen(each.wait(), done));
        // With zero frames expected the body is skipped, so StartRoutine itself must have finished
        // the routine.
        for (int frame = 0; frame < each.framesUntilDone; ++frame) {
            EXPECT_EQ(done, 0) << "after " << frame << " frames";
            // The extra 0.0001 s keeps the sums clear of rounding at the limit: six frames give
            // about 0.1006 s against a wait of 0.1 s, five only 0.0838 s.
            Frame(kFrame + 1e-4);
        }
        EXPECT_EQ(done, 1);
    }
}

TEST_F(RoutineTest, RealSecondsRunAtTimeScaleZeroAndScaledSecondsDoNot) {
    Time::SetScale(0.0f);
    int real = 0;
    int scaled = 0;
    StartRoutine(Owner::Forever(), WaitThen(WaitRealSeconds(0.5f), real));
    StartRoutine(Owner::Forever(), WaitThen(WaitSeconds(0.5f), scaled));
    // About 0.67 s of real time, past the 0.5 s that both routines wait for.
    Frames(40);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
}

TEST_F(RoutineTest, EndOfFrameAndPhysicsStepWaitsResumeInTheirPasses) {
    std::vector<std::string> order;
    // The lambda is kept in a local because its captures live in the lambda object, not in the
    // coroutine frame; they must still exist when the body resumes.
    auto routine = [&]() -> Routine {
        order.push_back("start");
        co_await EndOfFrame();
        order.push_back("end of frame " + std::to_string(Time::FrameCount()));
        co_await NextPhysicsStep();
        order.push_back(Time::InPhysicsStep() ? "in step" : "not in step");
        co_await EndOfFrame();
        order.push_back("end of frame " + std::to_string(Time::FrameCount()));
    };
    Time::BeginFrame(kFrame);  // frame 1, started from a frame callback
    StartRoutine(Owner::Forever(), routine());
    Routines::RunEndOfFrame();
    // 0.02 s is enough for one fixed step, and the physics pass comes before the end-of-frame
    // pass, so both remaining waits end within frame 2.
    Frame(0.02);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "end of frame 1", "in step", "end of frame 2"}));
}

TEST_F(RoutineTest, OwnerDestroyedMidWaitDestroysTheFrameWithoutResuming) {
    Object& object = scene.CreateObject("owner");
    auto& component = object.Add<Component>();
    bool destroyed = false;
    bool resumed = false;
    auto routine = [&]() -> Routine {
        Sentinel sentinel{&destroyed};
        co_await WaitSeconds(0.1f);
        resumed = true;
    };
    StartRoutine(component, routine());
    Frame();
    object.Destroy();
    Frame();  // destruction happens at the end of this frame
    // Destroys run after the routine pass, so the coroutine frame outlives its owner until a later
    // pass finds the owner gone.
    EXPECT_FALSE(destroyed);
    // Ten more frames are about 0.17 s, longer than the whole wait, so a routine that was still
    // alive would have resumed by now.
    Frames(10);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, RoutineMayStopItselfAndStartAnother) {
    int after = 0;
    int second = 0;
    RoutineHandle self;
    auto first = [&]() -> Routine {
        // This wait lets StartRoutine return and fill in self before the body uses it.
        co_await NextFrame();
        // Stopping itself does not cut the body short here: the next line still runs, and the
        // routine ends at its following co_await, so after stays 0.
        StopRoutine(self);
        StartRoutine(Owner::Forever(), WaitThen(NextFrame(), second));
        co_await NextFrame();
        ++after;
    };
    self = StartRoutine(Owner::Forever(), first());
    Frames(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Routines::IsRunning(self));
}

TEST_F(RoutineTest, StopByOwnerAndByScope) {
    const ScopeId scope = Scopes::Create();
    Object& game = scene.CreateObject("game");
    game.SetScope(scope);
    // The child is given no scope of its own; it is reached by the scope stop through its parent.
    Object& child = scene.CreateObject("child", &game);
    Owner manager;
    int inScope = 0;
    int owned = 0;
    int other = 0;
    StartRoutine(child, Count(inScope, NextFrame));
    StartRoutine(manager, Count(owned, NextFrame));
    StartRoutine(Owner::Forever(), Count(other, NextFrame));
    StopRoutinesInScope(scope);
    StopRoutines(manager);
    Frames(2);
    // The stopped routines counted once inside StartRoutine and never again; the third has that
    // one plus two frames.
    EXPECT_EQ(inScope, 1);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(other, 3);
    Scopes::Release(scope);
}

TEST_F(RoutineTest, PausedScopeFreezesWaitsAndResumeContinuesWhereTheyStood) {
    const ScopeId scope = Scopes::Create();
    Object& game = scene.CreateObject("game");
    game.SetScope(scope);
    int done = 0;
    int frames = 0;
    StartRoutine(game, WaitThen(WaitSeconds(0.5f), done));
    StartRoutine(game, Count(frames, NextFrame));
    Frames(15, 0.02);  // 0.3 s of the wait counted
    Scopes::SetPaused(scope, true);
    const int framesAtPause = frames;
    Frames(100, 0.02);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(frames, framesAtPause);
    Scopes::SetPaused(scope, false);
    // Nine frames bring the wait to 0.48 s and two more to 0.52 s. The frame that lands on 0.5 s
    // itself is not checked, as rounding could tip it either way.
    Frames(9, 0.02);
    EXPECT_EQ(done, 0);
    Frames(2, 0.02);
    EXPECT_EQ(done, 1);
    Scopes::Release(scope);
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsThatRoutineOnly) {
    int survivor = 0;
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    StartRoutine(Owner::Forever(), failing());
    StartRoutine(Owner::Forever(), Count(survivor, NextFrame));
    Frames(3);
    // One count at the start and three frames: the routine that threw in the first frame did not
    // hold this one up.
    EXPECT_EQ(survivor, 4);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_EQ(Routines::Count(), 1u);
}

TEST_F(RoutineTest, AwaitedRoutineRunsInsideAndPassesItsExceptionUp) {
    std::vector<std::string> steps;
    auto inner = [&](bool fail) -> Routine {
        steps.push_back("inner");
        co_await WaitFrames(2);
        if (fail) {
            throw std::runtime_error("inner failed");
        }
        steps.push_back("inner done");
    };
    auto outer = [&]() -> Routine {
        co_await inner(false);
        steps.push_back("outer");
        try {
            co_await inner(true);
        } catch (const std::exception& error) {
            steps.push_back(error.what());
        }
    };
    StartRoutine(Owner::Forever(), outer());
    // Each inner call waits two frames, so four are needed and one is spare.
    Frames(5);
    EXPECT_EQ(steps, (std::vector<std::string>{"inner", "inner done", "outer", "inner", "inner failed"}));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, DestroyingOwnerWhileNestedDestroysEveryFrame) {
    bool innerDestroyed = false;
    bool outerDestroyed = false;
    auto inner = [&]() -> Routine {
        Sentinel sentinel{&innerDestroyed};
        co_await WaitSeconds(10.0f);
    };
    auto outer = [&]() -> Routine {
        Sentinel sentinel{&outerDestroyed};
        co_await inner();
    };
    {
        Owner owner;
        StartRoutine(owner, outer());
        Frame();
    }
    // The owner died at the brace above; this pass notices it and destroys the outer frame
    // together with the inner one it is awaiting.
    Frame();
    EXPECT_TRUE(innerDestroyed);
    EXPECT_TRUE(outerDestroyed);
}

}  // namespace
}  // namespace jv
