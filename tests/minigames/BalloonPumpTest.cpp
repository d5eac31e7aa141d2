#include <gtest/gtest.h>

#include "minigames/BalloonPump/BalloonPump.h"
#include "minigames/BalloonPump/BalloonPumpLevelManager.h"
#include "minigames/BalloonPump/BalloonPumpMinigameManager.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/Pictures.h"

namespace minigametest {
namespace {

namespace balloon = MiniGames::BalloonPump_Minigame;

const GameUnderTest kBalloonPump{MiniGameTypes::BalloonPump, "AO", balloon::kVariantCount, &balloon::MiniGameTemplate};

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

// Plays one level with the player, shooting every two seconds and a moment after the result.
class BalloonPumpPictures : public BalloonPumpFlow {
protected:
    void PlayAndShoot(playtest::Goal goal, const std::string& prefix) {
        constexpr int kFramesBetweenShots = 120;
        constexpr int kFramesAfterResult = 15;
        result = Result::Running;
        auto player = playtest::FindPlayer("BalloonPump")->make(goal, 0);
        int afterResult = 0;
        for (int frame = 1; frame < 60 * 40 && afterResult < kFramesAfterResult; ++frame) {
            if (popups[PopupTypes::SecondChanceRetryPopup]->GetObject().ActiveSelf()) {
                pictures.Shot(prefix + "-burst");  // the popup stands in front in the game
                DeclineSecondChance();
            }
            player->Play(playtest::PlayerView(*scene, seconds), *finger);
            finger->Update(static_cast<float>(seconds), 1.0f / 60.0f);
            Frame();
            afterResult += result == Result::Running ? 0 : 1;
            if (frame % kFramesBetweenShots == 0 && result == Result::Running) {
                pictures.Shot(prefix + "-play-" + std::to_string(frame / kFramesBetweenShots));
            }
        }
        pictures.Shot(prefix + "-end");
    }

    Pictures pictures;
};

TEST_F(BalloonPumpPictures, StartPlayWinAndLoss) {
    if (!Pictures::Folder()) {
        GTEST_SKIP() << "JV_PICTURES is not set";
    }
    std::string error;
    ASSERT_TRUE(pictures.Open(error)) << error;
    Build(kBalloonPump);
    Frames(30);
    pictures.Shot("balloonpump-start");
    pictures.Shot("balloonpump-start-9x21", kTall);
    pictures.Shot("balloonpump-start-3x4", kWide);
    PlayAndShoot(playtest::Goal::Win, "balloonpump-win");
    NextLevel();
    Frames(30);
    PlayAndShoot(playtest::Goal::Lose, "balloonpump-lose");
}

}  // namespace
}  // namespace minigametest
