// The whole game against a remote configuration served over HTTP on this machine: its level order decides
// the first level the player meets.

#include <gtest/gtest.h>

#include <string>

#include "core/GameTypes.h"
#include "core/LevelManager.h"
#include "playtest/GameRun.h"
#include "playtest/LevelPlay.h"
#include "playtest/Playtest.h"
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
    LevelWatch watch;
    ASSERT_TRUE(ReachLevelStart(run, watch));
    EXPECT_EQ(MiniGameSystem::LevelManager::Session().MiniGameType(), MiniGameSystem::MiniGameTypes::QueueCut);
}

}  // namespace
}  // namespace playtest
