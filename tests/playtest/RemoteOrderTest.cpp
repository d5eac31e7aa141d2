// The whole game against a remote configuration served over HTTP on this machine: its level order decides
// the first level the player meets.
//
// The server answers in real time while the run's clock is simulated; until the remote values are in, the
// run keeps its clock to real time, as a device's would, so that a loaded machine cannot make the fetch
// look late.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/GameTypes.h"
#include "core/LevelManager.h"
#include "playtest/GameRun.h"
#include "playtest/LevelPlay.h"
#include "playtest/Playtest.h"
#include "sdk/core/QuenzarSDK.h"
#include "services/LoopbackServer.h"

namespace playtest {
namespace {

TEST(RemoteOrder, ALevelOrderServedOverHttpChoosesTheFirstLevel) {
    // QueueCut's first variant; the built-in order opens with RollerCoasterEnergy.
    sdktest::LoopbackServer server(R"({"LevelOrder":"\"Ka\",\"Fa\"","ConfigID":"loopback"})");
    CommonOptions options;
    options.remoteConfig = server.Url();
    GameRun run(options, false);
    std::string error;
    ASSERT_TRUE(run.Start(error)) << error;
    constexpr auto kFetchWait = std::chrono::seconds(12);  // the remote configuration's own time-out
    const auto giveUp = std::chrono::steady_clock::now() + kFetchWait;
    while (!com::quenzar::sdk::QuenzarSDK::IsEventEmitted("RConf_FetchingCompleted") &&
           std::chrono::steady_clock::now() < giveUp) {
        run.Frame();
        std::this_thread::sleep_for(std::chrono::duration<double>(GameRun::kFrameSeconds));
    }
    LevelWatch watch;
    ASSERT_TRUE(ReachLevelStart(run, watch));
    EXPECT_EQ(MiniGameSystem::LevelManager::Session().MiniGameType(), MiniGameSystem::MiniGameTypes::QueueCut);
}

}  // namespace
}  // namespace playtest
