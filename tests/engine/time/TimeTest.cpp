/*
 * Checks the static clock by feeding it frame lengths directly, without a scene or a frame loop.
 * BeginFrame sets the deltas and the number of fixed steps due, and the tests read these back. The
 * clock is shared state, so it is reset around every test.
 */
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace jv {
namespace {

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
};

TEST_F(TimeTest, FixedStepsKeepExactlyFiftyASecondWhateverTheFrameRate) {
    for (const double frame : {1.0 / 60.0, 1.0 / 30.0, 0.02, 1.0 / 144.0}) {
        SCOPED_TRACE(frame);
        Time::Reset();
        int steps = 0;
        // Ten seconds' worth of frames, for example 600 at 1/60 s or 1440 at 1/144 s.
        const int frames = static_cast<int>(std::lround(10.0 / frame));
        for (int i = 0; i < frames; ++i) {
            Time::BeginFrame(frame);
            steps += Time::StepsThisFrame();
        }
        EXPECT_NEAR(steps, 500, 1);
    }
}

TEST_F(TimeTest, ScaleAndCap) {
    Time::SetScale(0.5f);
    Time::BeginFrame(0.04);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.04f);
    // 0.04 s at half scale is 0.02 s, which is exactly one fixed step.
    EXPECT_FLOAT_EQ(Time::Delta(), 0.02f);
    EXPECT_EQ(Time::StepsThisFrame(), 1);

    Time::SetScale(1.0f);
    Time::BeginFrame(3.0);  // a stall
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), Time::Settings().maxDelta);
    EXPECT_LE(Time::StepsThisFrame(), Time::Settings().maxStepsPerFrame);

    Time::SetScale(0.0f);
    Time::BeginFrame(0.5);
    EXPECT_EQ(Time::Delta(), 0.0f);
    EXPECT_EQ(Time::StepsThisFrame(), 0);
    // Unscaled time ran ahead in the half-scale frame and again in this stopped one.
    EXPECT_GT(Time::UnscaledNow(), Time::Now());
    EXPECT_EQ(Time::FrameCount(), 3u);
    Time::SetScale(-1.0f);
    EXPECT_EQ(Time::Scale(), 0.0f);
}

TEST_F(TimeTest, DeltaReadsTheFixedStepInsideAPhysicsStep) {
    Time::BeginFrame(1.0 / 60.0);
    Time::BeginPhysicsStep();
    EXPECT_FLOAT_EQ(Time::Delta(), kFixedStep);
    Time::EndPhysicsStep();
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 60.0f);
    EXPECT_DOUBLE_EQ(Time::TargetFrameSeconds(), 1.0 / 60.0);
}

}  // namespace
}  // namespace jv
