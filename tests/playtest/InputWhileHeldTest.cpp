// On a new install the game is held on the loading screen while the drawing programs are made, and the
// consent prompt is still open over it: the prompt must answer the finger meanwhile, and closing the window
// must end the game, not wait for the programs.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/app/Engine.h"
#include "engine/base/Lifetime.h"
#include "engine/ui/Alert.h"
#include "playtest/GameRun.h"
#include "playtest/LevelPlay.h"
#include "playtest/Playtest.h"
#include "sdk/core/QuenzarSDK.h"

namespace playtest {
namespace {

namespace sdk = com::quenzar::sdk;

constexpr int kMostFramesBeforeTheHold = 1200;  // simulated: 20 s; the hold starts after some 5 s
constexpr int kFramesForATap = 30;              // a finger's press and release take a few frames

class InputWhileHeld : public ::testing::Test {
protected:
    // Starts a drawn game on a new data folder whose programs are never ready, and plays it, leaving the
    // consent unanswered, until it is held.
    void StartHeldUnderTheConsent() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        ASSERT_TRUE(run.Start(error)) << error;
        if (!run.App().Display()) {
            GTEST_SKIP() << "no graphics context";
        }
        jv::Engine::SetProgramsReadyCheck([this] { return ready(); });
        for (int frame = 0; frame < kMostFramesBeforeTheHold && !jv::Engine::Held(); ++frame) {
            run.Frame();
        }
        ASSERT_TRUE(jv::Engine::Held()) << "the game was never held for its programs";
        ASSERT_TRUE(jv::Alert::IsOpen()) << "the consent prompt was not open when the hold began";
        heldAt = jv::Engine::FrameCount();
        fingerSeconds = static_cast<float>(run.Seconds());
    }

    // Taps the button labelled `label` through held frames, with the finger on a clock of its own while the
    // game's stands still; false when the hold ended meanwhile.
    bool TapWhileHeld(const std::string& label) {
        if (!TapButtonLabelled(run, label)) {
            ADD_FAILURE() << "no button labelled " << label;
            return false;
        }
        const auto dt = static_cast<float>(GameRun::kFrameSeconds);
        for (int frame = 0; frame < kFramesForATap && jv::Engine::Held(); ++frame) {
            run.Finger().Update(fingerSeconds, dt);
            fingerSeconds += dt;
            run.App().RunFrame(GameRun::kFrameSeconds);
        }
        return jv::Engine::Held();
    }

    CommonOptions options;
    GameRun run{options, true};
    std::function<bool()> ready = [] { return false; };
    long long heldAt = 0;
    float fingerSeconds = 0.0f;
};

TEST_F(InputWhileHeld, APressOnTheConsentIsTakenAtOnce) {
    StartHeldUnderTheConsent();
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    EXPECT_TRUE(TapWhileHeld("Continue")) << "the hold ended by itself";
    EXPECT_FALSE(jv::Alert::IsOpen()) << "the prompt did not answer the press";
    EXPECT_TRUE(sdk::QuenzarSDK::IsEventEmitted("CONSENT_ACCEPTED")) << "the press did not accept";
    ready = [] { return true; };
    run.Advance(1.0);
    EXPECT_FALSE(jv::Engine::Held());
    EXPECT_FALSE(jv::Alert::IsOpen()) << "the consent came back after the hold";
}

// As the consent's second button asks again: an alert that opens during the hold starts and takes a press.
TEST_F(InputWhileHeld, AnAlertOpenedDuringTheHoldTakesAPress) {
    StartHeldUnderTheConsent();
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    jv::Owner owner;
    int answer = -1;
    jv::Alert::Show(run.App().Scene(), owner,
                    {.title = "Asked again", .buttons = {"Agreed"}, .answered = [&answer](jv::AlertAnswer reply) {
                         answer = reply.button;
                     }});
    EXPECT_TRUE(TapWhileHeld("Agreed")) << "the hold ended by itself";
    EXPECT_EQ(answer, 0) << "the new alert did not answer the press";
}

TEST_F(InputWhileHeld, ClosingTheWindowEndsTheLoopAtOnce) {
    // Ready at last after ten seconds of the loop's frames, so that a loop deaf to the close still ends.
    constexpr long long kReadyAfterFrames = 600;
    constexpr long long kFramesToQuit = 2;
    StartHeldUnderTheConsent();
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    ready = [this] { return jv::Engine::FrameCount() >= heldAt + kReadyAfterFrames; };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
    EXPECT_EQ(run.App().RunUntilQuit(), 0);
    EXPECT_LE(jv::Engine::FrameCount() - heldAt, kFramesToQuit) << "the close was taken only when the hold ended";
    EXPECT_TRUE(jv::Engine::Held()) << "the loop ended with the hold";
}

}  // namespace
}  // namespace playtest
