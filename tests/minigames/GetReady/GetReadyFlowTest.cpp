// GetReady in the real level flow, played by its scripted player with a person's limits, and pictures of
// the first template while it is won.

#include <cstdio>

#include "core/GameDataManager.h"
#include "minigames/GetReady/GetReady.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/PictureShooter.h"

namespace minigametest {
namespace {

namespace getready = MiniGames::GetReady_Minigame;

const GameUnderTest kGetReady{MiniGameTypes::GetReady, "S", 3, &getready::MiniGameTemplate};

class GetReadyFlow : public MiniGameFlow {
protected:
    void PlayUntil(playtest::ScriptedPlayer& player, double at) {
        while (result == Result::Running && (levelStart < 0.0 || seconds - levelStart < at)) {
            if (MiniGameSystemManager::CurrentMiniGameManager() && levelStart < 0.0) {
                levelStart = seconds;
            }
            player.Play(playtest::PlayerView(*scene, seconds), *finger);
            finger->Update(static_cast<float>(seconds), static_cast<float>(1.0 / 60.0));
            Frame();
        }
    }
};

TEST_F(GetReadyFlow, APersonWinsEveryTemplateOnEverySeed) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        Build(kGetReady, seed);
        for (int variant = 0; variant < kGetReady.variants; ++variant) {
            SCOPED_TRACE(variant);
            ASSERT_EQ(PlayLevel("GetReady", playtest::Goal::Win, 90.0), Result::Won);
            const double played = seconds - levelStart;
            std::printf("seed %d variant %d won in %.1f s\n", static_cast<int>(seed), variant, played);
            if (variant == 0) {
                EXPECT_GE(played, 10.0);
                EXPECT_LE(played, 45.0);
            }
            EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
            NextLevel();
        }
        EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
        TearDown();
    }
}

TEST_F(GetReadyFlow, StoppingAfterTheFirstFindRunsOutOfTime) {
    Build(kGetReady);
    for (int variant = 0; variant < kGetReady.variants; ++variant) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(PlayLevel("GetReady", playtest::Goal::Lose, 60.0), Result::Lost);
        NextLevel();
    }
}

TEST_F(GetReadyFlow, IdleNeverStartsTheCountdown) {
    Build(kGetReady);
    EXPECT_EQ(PlayLevel("GetReady", playtest::Goal::Idle, 40.0), Result::Running);
}

TEST_F(GetReadyFlow, Pictures) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kGetReady);
    auto player = playtest::FindPlayer("GetReady")->make(playtest::Goal::Win, 0);
    levelStart = -1.0;
    const std::pair<double, const char*> moments[] = {{0.1, "getready-start"},   {2.2, "getready-play-1"},
                                                      {4.0, "getready-play-2"},  {7.5, "getready-play-3"},
                                                      {11.0, "getready-play-4"}, {60.0, "getready-won"}};
    for (const auto& [at, name] : moments) {
        PlayUntil(*player, at);
        const bool allShapes = at < 1.0 || at > 30.0 || at == 4.0;
        EXPECT_TRUE(shooter.Shoot(name, allShapes)) << name;
    }
}

}  // namespace
}  // namespace minigametest
