/*
 * Runs the balloon minigame through the shared MiniGameFlow fixture with a scripted player told to
 * win, to lose or to stay idle, and checks how each level ends. Tests that drive levels themselves
 * call Build first, then play a level, and call NextLevel before playing another. The picture test
 * follows the same order but only shoots images along one run for each goal, without checking a
 * result.
 */
#include <gtest/gtest.h>

#include "minigames/BalloonPump/BalloonPump.h"
#include "minigames/BalloonPump/BalloonPumpLevelManager.h"
#include "minigames/BalloonPump/BalloonPumpMinigameManager.h"
#include "minigames/MiniGameFlow.h"

namespace minigametest {
namespace {

namespace balloon = MiniGames::BalloonPump_Minigame;

const GameUnderTest kBalloonPump{MiniGameTypes::BalloonPump, "AO", balloon::kVariantCount, &balloon::MiniGameTemplate};

class BalloonPumpFlow : public MiniGameFlow {};

TEST_F(BalloonPumpFlow, APersonWinsEveryVariantOnSeveralSeeds) {
    WinEveryVariantOnSeeds(kBalloonPump, "BalloonPump", 60.0, true);
}

TEST_F(BalloonPumpFlow, HoldingOnBurstsTheBalloonAndLosesEveryVariant) {
    Build(kBalloonPump);
    // The variant number only counts rounds and labels failures; NextLevel() is what moves the
    // flow on, so each pass needs exactly one call to keep label and level in step.
    for (int variant = 0; variant < kBalloonPump.variants; ++variant) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(PlayLevel("BalloonPump", playtest::Goal::Lose, 30.0), Result::Lost);
        NextLevel();
    }
}

TEST_F(BalloonPumpFlow, IdleTouchesNothingAndTheLevelWaits) {
    Build(kBalloonPump);
    // Running means that after 20 seconds the level has been neither won nor lost.
    EXPECT_EQ(PlayLevel("BalloonPump", playtest::Goal::Idle, 20.0), Result::Running);
    auto* game = dynamic_cast<balloon::BalloonPumpScripts::BalloonPumpMinigameManager*>(
        MiniGameSystemManager::CurrentMiniGameManager());
    // The cast gives null for a missing manager or one of another type, so the test must stop here
    // before game is dereferenced.
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->CurrentLevel()->CurrentCustomerIndex(), 0);
    EXPECT_TRUE(game->CurrentLevel()->ReadyToBalloon());
}

// Plays one level with the player, shooting every two seconds and a moment after the result.
class BalloonPumpPictures : public BalloonPumpFlow {};

TEST_F(BalloonPumpPictures, StartPlayWinAndLoss) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kBalloonPump);
    ShootRun(shooter, "BalloonPump", playtest::Goal::Win,
             {
                 {0.5, "balloonpump-start", true},
                 {2.0, "balloonpump-win-play-1"},
                 {4.0, "balloonpump-win-play-2", true},
                 {6.0, "balloonpump-win-play-3"},
                 {60.0, "balloonpump-win-end", true},
             });
    NextLevel();
    ShootRun(shooter, "BalloonPump", playtest::Goal::Lose,
             {
                 {2.0, "balloonpump-lose-play-1"},
                 {60.0, "balloonpump-lose-end", true},
             });
}

}  // namespace
}  // namespace minigametest
