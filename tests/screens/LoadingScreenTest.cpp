// The loading screen's bar against the remote-configuration signal: it holds, steps toward 0.9 from 3 s,
// runs to full 1 s after the signal, and the screen goes the frame after; its full bar holds the game while
// the drawing programs are not ready; its fill routine ends with it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/EngineFrames.h"
#include "core/SdkBridge.h"
#include "engine/app/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "screens/LoadingScreenController.h"
#include "sdk/core/QuenzarSDK.h"

namespace screens_test {
namespace {

using screens::LoadingScreenController;
namespace sdk = com::quenzar::sdk;

class LoadingScreen : public ::testing::Test {
protected:
    static constexpr float kFrame = coretest::kFrame;
    static constexpr float kNoSignalBefore = -1.0f;  // the signal came before the screen was made

    void SetUp() override {
        coretest::ResetEngineTime();
        sdk::QuenzarSDK::ResetForTests();
        scene = std::make_unique<jv::Scene>();
        scene->MakeCurrent();
    }
    void TearDown() override {
        jv::Engine::SetProgramsReadyCheck(nullptr);
        scene.reset();
        coretest::ResetEngineTime();
        sdk::QuenzarSDK::ResetForTests();
    }

    // The bar lives apart from the screen, so that it can be read after the screen has gone.
    void MakeScreen() {
        jv::Object& canvas = jv::CreateCanvas(*scene, "Bars");
        bar = &jv::CreateElement(canvas, "Bar").Add<jv::Image>();
        bar->fillAmount = 0.0f;
        screen = &scene->CreateObject("LoadingScreen").Add<LoadingScreenController>(bar);
    }
    void Signal() {
        sdk::QuenzarSDK::SendSDKEvent(MiniGameSystem::kRemoteConfigFetchedEvent, sdk::Value(true));
        sdk::QuenzarSDK::SendSDKEvent(MiniGameSystem::kRemoteConfigFetchedEvent);
    }
    void Seconds(float seconds) {
        for (float left = seconds; left > 0.0f; left -= kFrame) {
            coretest::RunEngineFrame(*scene, kFrame);
        }
    }

    std::unique_ptr<jv::Scene> scene;
    jv::Image* bar = nullptr;
    LoadingScreenController* screen = nullptr;
};

struct SignalCase {
    float signalAt;  // seconds after the screen was made
    float fillAtIt;  // where the bar stands when it comes, and until the final fill starts
    bool timedOut;   // the 12 s wait had run out first
};

TEST_F(LoadingScreen, TheBarRunsToFullOneSecondAfterTheSignalAndTheScreenGoes) {
    constexpr float kSteppedToTheLimit = 15 * LoadingScreenController::kStep;  // the last step passes 0.9
    constexpr float kHeldUntil = LoadingScreenController::kFinalDelay - 0.1f;
    constexpr float kFullBy = LoadingScreenController::kFinalDelay + LoadingScreenController::kFinalSeconds + 0.1f;
    const SignalCase cases[] = {
        {kNoSignalBefore, 0.0f, false},
        {2.0f, 0.0f, false},  // before the first step at 3 s: the steps never start
        {20.0f, kSteppedToTheLimit, true},
    };
    for (const SignalCase& c : cases) {
        SCOPED_TRACE(c.signalAt);
        SetUp();
        if (c.signalAt == kNoSignalBefore) {
            Signal();
        }
        MakeScreen();
        Seconds(std::max(c.signalAt, 0.0f));
        EXPECT_NEAR(bar->fillAmount, c.fillAtIt, 1e-4f);
        EXPECT_EQ(screen->FetchTimedOut(), c.timedOut);
        EXPECT_TRUE(LoadingScreenController::Showing());
        if (c.signalAt != kNoSignalBefore) {
            Signal();
        }
        Seconds(kHeldUntil);
        EXPECT_NEAR(bar->fillAmount, c.fillAtIt, 1e-4f) << "held through the final fill's delay";
        EXPECT_TRUE(LoadingScreenController::Showing());
        Seconds(kFullBy - kHeldUntil);
        EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
        EXPECT_FALSE(LoadingScreenController::Showing()) << "gone the frame after the bar is full";
        TearDown();
    }
}

// On a first run the warming threads take some seconds to make the programs: the full bar covers that wait.
// The game is held from the frame the bar is full in, so it goes on from there once they are made, however
// long that took, and the bar has filled on its schedule meanwhile rather than standing still.
TEST_F(LoadingScreen, TheFullBarHoldsTheGameUntilTheDrawingProgramsAreReady) {
    constexpr float kFilling = LoadingScreenController::kFinalDelay + 0.1f;
    constexpr float kFullBy = LoadingScreenController::kFinalDelay + LoadingScreenController::kFinalSeconds + 0.1f;
    bool ready = false;
    jv::Engine::SetDrawing(true);
    jv::Engine::SetProgramsReadyCheck([&ready] { return ready; });
    MakeScreen();
    Seconds(kFrame);
    EXPECT_FALSE(jv::Engine::Held()) << "nothing waits for the programs before the signal";
    Signal();
    Seconds(kFilling);
    EXPECT_TRUE(screen->FinalFillStarted());
    EXPECT_FALSE(jv::Engine::Held()) << "the bar fills first";
    Seconds(kFullBy - kFilling);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
    EXPECT_TRUE(jv::Engine::Held());
    ready = true;
    EXPECT_FALSE(jv::Engine::Held());
}

TEST_F(LoadingScreen, TheFillRoutineEndsWithItsScreen) {
    constexpr float kSomeStepsIn = LoadingScreenController::kFirstStepDelay + 0.1f;
    MakeScreen();
    Seconds(kSomeStepsIn);
    screen->GetObject().Destroy();
    Seconds(kFrame);  // it goes at the frame's end
    const float stepped = bar->fillAmount;
    EXPECT_GT(stepped, 0.0f);
    EXPECT_LT(stepped, LoadingScreenController::kStepLimit);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(bar->fillAmount, stepped) << "no step after the screen has gone";
    EXPECT_FALSE(LoadingScreenController::Showing());
}

}  // namespace
}  // namespace screens_test
