#include <gtest/gtest.h>

#include "minigames/BalloonPump/BalloonPump.h"
#include "minigames/BalloonPump/BalloonPumpLevelManager.h"
#include "minigames/BalloonPump/BalloonPumpMinigameManager.h"
#include "minigames/MiniGameFlow.h"

namespace minigametest {
namespace {

namespace balloon = MiniGames::BalloonPump_Minigame;

const GameUnderTest kBalloonPump{MiniGameTypes::BalloonPump, "AO", 3, &balloon::RegisterBalloonPump};

class BalloonPumpFlow : public MiniGameFlow {};

TEST_F(BalloonPumpFlow, APersonWinsEveryVariantBriskly) {
    Build(kBalloonPump);
    for (int variant = 0; variant < kBalloonPump.variants; ++variant) {
        SCOPED_TRACE(variant);
        ASSERT_EQ(PlayLevel("BalloonPump", playtest::Goal::Win, 60.0), Result::Won);
        const double played = seconds - levelStart;
        RecordProperty("seconds" + std::to_string(variant), std::to_string(played));
        std::printf("variant %d won in %.1f s\n", variant, played);
        if (variant == 0) {
            EXPECT_GE(played, 10.0);
            EXPECT_LE(played, 45.0);
        }
        EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
        NextLevel();
    }
    EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

TEST_F(BalloonPumpFlow, HoldingOnBurstsTheBalloonAndLosesEveryVariant) {
    Build(kBalloonPump);
    for (int variant = 0; variant < kBalloonPump.variants; ++variant) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(PlayLevel("BalloonPump", playtest::Goal::Lose, 30.0), Result::Lost);
        NextLevel();
    }
}

TEST_F(BalloonPumpFlow, IdleTouchesNothingAndTheLevelWaits) {
    Build(kBalloonPump);
    EXPECT_EQ(PlayLevel("BalloonPump", playtest::Goal::Idle, 20.0), Result::Running);
    auto* game = dynamic_cast<balloon::BalloonPumpScripts::BalloonPumpMinigameManager*>(
        MiniGameSystemManager::CurrentMiniGameManager());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->CurrentLevel()->CurrentCustomerIndex(), 0);
    EXPECT_TRUE(game->CurrentLevel()->ReadyToBalloon());
}

}  // namespace
}  // namespace minigametest
