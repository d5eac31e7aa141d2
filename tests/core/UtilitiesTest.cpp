// Tween handles, the routine builders and the animation controller.

#include <gtest/gtest.h>

#include "core/AnimationController.h"
#include "core/CoroutineManager.h"
#include "core/EngineFrames.h"
#include "core/TweenWrapper.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

using namespace MiniGameSystem;

namespace {

// Gives each test a current scene and a fresh engine clock, which Frames advances in whole frames.
class UtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        coretest::ResetEngineTime();
        scene.MakeCurrent();
    }
    void TearDown() override { coretest::ResetEngineTime(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            coretest::RunEngineFrame(scene);
        }
    }
    jv::Scene scene;
};

TEST_F(UtilitiesTest, ACancelledWrapperDoesNothing) {
    jv::Object& object = scene.CreateObject("Host");
    int completions = 0;
    float value = 0.0f;
    TweenWrapper wrapper =
        LTweenExtension::GetWrapped(jv::Tweens::Value(object, 0.0f, 1.0f, 1.0f, [&value](float v) { value = v; })
                                        .SetLoops(jv::kLoopForever)
                                        .OnComplete([&completions] { ++completions; }),
                                    &object);
    Frames(2);
    wrapper.Cancel(true);  // an endless loop still completes once
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(wrapper.HasActiveTween());
    // From here on the wrapper has no tween behind it, so each of these calls must have no effect:
    // no second completion, no restart and no new value range.
    wrapper.Cancel(true);
    wrapper.Resume();
    wrapper.SetTimer(5.0f);
    wrapper.UpdateFromAndTo(2.0f, 3.0f);
    // Taken after the calls above; three more frames would change the value if one of them had
    // revived the tween.
    const float stopped = value;
    Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, stopped);
    EXPECT_FALSE(wrapper.IsRunning());
}

TEST_F(UtilitiesTest, AnInterruptedDelayStillRunsItsActionAtOnce) {
    jv::Object& object = scene.CreateObject("Host");
    bool ran = false;
    // The last function asks whether to interrupt, and it says yes from the start. The action
    // therefore runs inside StartRoutine, before any frame and without waiting the 10 seconds.
    jv::StartRoutine(object, CoroutineManager::RunDelayedCoroutine(
                                 10.0f, [&ran] { ran = true; }, [] { return true; }));
    EXPECT_TRUE(ran);
}

// Code that waits for either callback would hang if a missing state were passed over in silence,
// so both are called during the play call itself, without a frame having to run.
TEST_F(UtilitiesTest, AMissingStateCallsBothCallbacksFinishFirst) {
    AnimationController controller;
    jv::Object& object = scene.CreateObject("Animated");
    auto& animator = object.Add<jv::Animator>();
    std::vector<std::string> calls;
    AnimationController::PlayAnimationNamed(
        "Nowhere", animator, [&calls] { calls.push_back("finished"); }, 1.0f, 0.5f,
        [&calls] { calls.push_back("percentage"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"finished", "percentage"}));
}

}  // namespace
