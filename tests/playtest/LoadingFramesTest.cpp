// Under the loading screen, building the first level and drawing it for the first time are the start's two
// dearest pieces of work: they must never fall in one frame. And the programs the level needs are made over
// as many frames as the machine takes: however many, a drawn run plays as one that does not draw.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/LevelManager.h"
#include "engine/app/Engine.h"
#include "engine/base/Lifetime.h"
#include "engine/render/RenderFrame.h"
#include "playtest/GameRun.h"
#include "playtest/LevelPlay.h"
#include "playtest/Playtest.h"
#include "screens/LoadingScreenController.h"
#include "support/TempFolder.h"

namespace playtest {
namespace {

constexpr int kMostFrames = 1200;  // simulated: 20 s
constexpr double kTapEverySeconds = 1.0;
// The loading screen alone is a few hundred triangles; the first level's scene tens of thousands.
constexpr std::size_t kLeastTrianglesWithScene = 20000;

TEST(LoadingFrames, TheFrameThatBuildsTheLevelLeavesItsFirstDrawToTheNext) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    GameRun run(CommonOptions{}, true);
    std::string error;
    ASSERT_TRUE(run.Start(error)) << error;
    if (!run.App().Display()) {
        GTEST_SKIP() << "no graphics context";
    }
    // The programs are made over the first frames, for a wall-clock budget a frame; taken as made from the
    // start, the level is drawn under the loading screen from the frame it exists in, unless held back.
    jv::Engine::SetProgramsReadyCheck([] { return true; });
    jv::Owner listener;
    int frame = 0;
    int builtAt = -1;
    bool coveredWhenBuilt = false;
    MiniGameSystem::LevelManager::LevelDataLoaded.Subscribe(listener, [&](bool) {
        builtAt = frame;
        coveredWhenBuilt = screens::LoadingScreenController::Showing();
    });
    int firstDrawn = -1;
    double nextTap = 0.0;
    for (; frame < kMostFrames && firstDrawn < 0; ++frame) {
        if (run.Seconds() >= nextTap && run.Finger().Idle()) {
            TapButtonLabelled(run, "Continue");  // the consent
            nextTap = run.Seconds() + kTapEverySeconds;
        }
        run.Frame();
        if (builtAt >= 0 && run.App().DrawStats().triangles > kLeastTrianglesWithScene) {
            firstDrawn = frame;
        }
    }
    ASSERT_GE(builtAt, 0) << "the first level was never built";
    ASSERT_TRUE(coveredWhenBuilt) << "the first level was built after the loading screen had gone";
    ASSERT_GE(firstDrawn, 0) << "the level was never drawn";
    EXPECT_EQ(firstDrawn, builtAt + 1) << "the level was drawn in the frame that built it, or not in the next";
}

// The drawing programs are made on a wall-clock budget a frame, so a busy machine takes more frames for them.
// Here they count as made only after many frames of the loop, far more than the loading screen would stand
// otherwise.
TEST(LoadingFrames, ADrawnRunPlaysAsAnUndrawnOneHoweverLongTheProgramsTake) {
    constexpr long long kProgramsReadyAtFrame = 300;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const LevelResult undrawn = PlayLevel(CommonOptions{}, "BalloonPump", 0, Goal::Win);
    const jv::test::TempFolder shots("loading-frames");
    // Small pictures of the same shape draw quickly and lay the game out alike.
    const CommonOptions drawing{.size = "108x192", .shotsDir = shots.Path().string()};
    bool drew = false;
    const LevelResult drawn = PlayLevel(drawing, "BalloonPump", 0, Goal::Win, [&drew](GameRun& run) {
        drew = run.App().Display() != nullptr;
        jv::Engine::SetProgramsReadyCheck([] { return jv::Engine::FrameCount() >= kProgramsReadyAtFrame; });
    });
    if (!drew) {
        GTEST_SKIP() << "no graphics context";
    }
    ASSERT_EQ(undrawn.error, "");
    ASSERT_EQ(drawn.error, "");
    EXPECT_EQ(drawn.result, "won");
    EXPECT_EQ(drawn.trace, undrawn.trace) << "the same seed gives the same course, drawn or not";
    EXPECT_EQ(drawn.touches, undrawn.touches);
    EXPECT_EQ(drawn.seconds, undrawn.seconds);
}

}  // namespace
}  // namespace playtest
