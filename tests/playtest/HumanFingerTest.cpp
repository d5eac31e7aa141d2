/*
 * Drives a HumanFinger frame by frame on a made-up clock and checks the touches it emits against
 * its limits on tap rate, speed and aim, and its handling of a press while already down.
 */
#include "playtest/HumanFinger.h"

#include <gtest/gtest.h>

#include <vector>

namespace playtest {
namespace {

struct Recorded {
    std::vector<TouchInput> inputs;
    HumanFinger::Sink Sink() {
        // The sink captures this, so the recorder must outlive the finger and not move.
        return [this](const TouchInput& input) { inputs.push_back(input); };
    }
};

void RunFrames(HumanFinger& finger, float& now, int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock belongs to the caller, so a second call carries on from the first and the wait
        // between taps still holds.
        now += 1.0f / 60.0f;
        finger.Update(now, 1.0f / 60.0f);
    }
}

TEST(HumanFinger, TapsNoFasterThanSevenASecond) {
    Recorded recorded;
    HumanFinger finger(0, 1, recorded.Sink());
    for (int i = 0; i < 20; ++i) {
        finger.Tap({500, 500});
    }
    float now = 0.0f;
    RunFrames(finger, now, 60);  // one second
    int downs = 0;
    for (const auto& input : recorded.inputs) {
        downs += input.phase == TouchPhase::Down;
    }
    // Presses need 1/7 s between them, which takes 9 frames, so they fall on frames 1, 10, 19 and
    // so on to 55: seven in all.
    EXPECT_LE(downs, 7);
    EXPECT_GE(downs, 6);
}

TEST(HumanFinger, MovesNoFasterThanItsSpeedAndMissesByAtMostFifteenPixels) {
    Recorded recorded;
    HumanFinger finger(0, 7, recorded.Sink());
    finger.Press({0, 0});
    finger.MoveTo({4000, 0});
    float now = 0.0f;
    RunFrames(finger, now, 30);  // half a second: at most 2000 pixels
    ASSERT_GE(recorded.inputs.size(), 2u);
    EXPECT_LE(glm::length(recorded.inputs.front().position), 15.0f);
    EXPECT_LE(recorded.inputs.back().position.x, 2000.0f + 15.0f);
    for (std::size_t i = 1; i < recorded.inputs.size(); ++i) {
        const float step = glm::length(recorded.inputs[i].position - recorded.inputs[i - 1].position);
        // One frame's reach is about 66.7 pixels; the small extra allows for float rounding.
        EXPECT_LE(step, 4000.0f / 60.0f + 1e-3f);
    }
}

// A screen that opens over a held finger asks for a tap: the finger lifts, then taps, rather than waiting
// for ever for a release nobody asks for.
TEST(HumanFinger, ATapWhileHeldDownLiftsTheFingerFirst) {
    Recorded recorded;
    HumanFinger finger(0, 3, recorded.Sink());
    finger.Press({100, 100});
    float now = 0.0f;
    RunFrames(finger, now, 5);
    ASSERT_TRUE(finger.IsDown());
    finger.Tap({800, 800});
    // The lift comes at once, but the new press waits until 1/7 s after the first one.
    RunFrames(finger, now, 60);
    EXPECT_TRUE(finger.Idle());
    EXPECT_FALSE(finger.IsDown());
    std::vector<TouchPhase> phases;
    for (const auto& input : recorded.inputs) {
        phases.push_back(input.phase);
    }
    const std::vector<TouchPhase> wanted = {TouchPhase::Down, TouchPhase::Up, TouchPhase::Down, TouchPhase::Up};
    EXPECT_EQ(phases, wanted);
    EXPECT_GT(recorded.inputs[2].position.x, 700.0f);
}

}  // namespace
}  // namespace playtest
