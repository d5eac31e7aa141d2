// Under the loading screen, building the first level and drawing it for the first time are the start's two
// dearest pieces of work: they must never fall in one frame.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/LevelManager.h"
#include "engine/base/Lifetime.h"
#include "engine/render/RenderFrame.h"
#include "playtest/GameRun.h"
#include "playtest/LevelPlay.h"
#include "playtest/Playtest.h"
#include "screens/LoadingScreenController.h"

namespace playtest {
namespace {

constexpr int kMostFrames = 1200;  // simulated: 20 s
constexpr double kTapEverySeconds = 1.0;
// The loading screen alone is a few hundred triangles; the first level's scene tens of thousands.
constexpr std::size_t kMostTrianglesWithoutScene = 5000;
constexpr std::size_t kLeastTrianglesWithScene = 20000;

TEST(LoadingFrames, TheFrameThatBuildsTheLevelLeavesItsFirstDrawToTheNext) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    GameRun run(CommonOptions{}, true);
    std::string error;
    ASSERT_TRUE(run.Start(error)) << error;
    if (!run.App().Display()) {
        GTEST_SKIP() << "no graphics context";
    }
    jv::Owner listener;
    int frame = 0;
    int builtAt = -1;
    bool coveredWhenBuilt = false;
    MiniGameSystem::LevelManager::LevelDataLoaded.Subscribe(listener, [&](bool) {
        builtAt = frame;
        coveredWhenBuilt = screens::LoadingScreenController::Showing();
    });
    std::vector<std::size_t> triangles;
    double nextTap = 0.0;
    for (; frame < kMostFrames && (builtAt < 0 || frame <= builtAt + 1); ++frame) {
        if (run.Seconds() >= nextTap && run.Finger().Idle()) {
            TapButtonLabelled(run, "Continue");  // the consent
            nextTap = run.Seconds() + kTapEverySeconds;
        }
        run.Frame();
        triangles.push_back(run.App().DrawStats().triangles);
    }
    ASSERT_GE(builtAt, 0) << "the first level was never built";
    ASSERT_TRUE(coveredWhenBuilt) << "the first level was built after the loading screen had gone";
    ASSERT_EQ(triangles.size(), static_cast<std::size_t>(builtAt) + 2);
    EXPECT_LT(triangles[builtAt], kMostTrianglesWithoutScene) << "the level was drawn in the frame that built it";
    EXPECT_GT(triangles[builtAt + 1], kLeastTrianglesWithScene) << "the next frame did not draw the level";
}

}  // namespace
}  // namespace playtest
