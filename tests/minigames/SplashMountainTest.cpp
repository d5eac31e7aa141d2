/*
 * Runs SplashMountain levels frame by frame and checks winning, losing, steering, hearts, rider
 * choice, the reward offer and the tutorial. Tests either hand the level to a scripted player
 * through PlayLevel and its relatives, or move the simulated finger themselves and then read the
 * boat's components. Build comes first in each run, because the fixture's accessors reach into the
 * level that is currently loaded. Some rules are driven by calling the gameplay and obstacle
 * methods directly, which spares steering the boat to a collision.
 */
#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/SplashMountain/SplashMountain.h"
#include "minigames/SplashMountain/SplashMountain_Gameplay.h"
#include "minigames/SplashMountain/SplashMountain_Minigame.h"
#include "minigames/SplashMountain/SplashMountain_Obstacle.h"
#include "minigames/SplashMountain/SplashMountain_PlayerBehaviour.h"
#include "minigames/SplashMountain/SplashMountain_PlayerRailMovement.h"

namespace minigametest {
namespace {

namespace splash = MiniGames::SplashMountain_Minigame;
using namespace splash::SplashMountainScripts;

const GameUnderTest kSplashMountain{MiniGameTypes::SplashMountain, "G", splash::kVariantCount,
                                    &splash::MiniGameTemplate};

class SplashMountainFlow : public MiniGameFlow {
protected:
    // Null when no minigame is current or the current one is of another type. The accessors below
    // dereference the result unchecked, so a test must have its level up, by PlayLevel or a few
    // frames, before using them.
    SplashMountain_Minigame* Game() const {
        return dynamic_cast<SplashMountain_Minigame*>(MiniGameSystemManager::CurrentMiniGameManager());
    }
    SplashMountain_Gameplay& Gameplay() const { return *Game()->Gameplay(); }
    jv::Object& Boat() const { return *Game()->GetObject().Find("Boat"); }
    SplashMountain_PlayerRailMovement& Rail() const { return *Boat().Get<SplashMountain_PlayerRailMovement>(); }
    SplashMountain_PlayerBehaviour& Behaviour() const { return *Boat().Get<SplashMountain_PlayerBehaviour>(); }

    // A touch in the middle, then a slide by `dx` pixels, held.
    void PressAndSlide(float dx) {
        finger->Press({540.0f, 900.0f});
        RunFinger(0.3);
        if (dx != 0.0f) {
            finger->MoveTo({540.0f + dx, 900.0f});
            RunFinger(0.3);
        }
    }
    // The finger is updated before each frame, so the frame sees the touch as it stands at that
    // moment. A span of 0.3 s comes to about 18 frames of 1/60 s.
    void RunFinger(double secondsToRun) {
        for (double t = 0.0; t < secondsToRun; t += 1.0 / 60.0) {
            finger->Update(static_cast<float>(seconds), 1.0f / 60.0f);
            Frame();
        }
    }
};

TEST_F(SplashMountainFlow, APersonWinsEveryVariantOnSeveralSeeds) {
    WinEveryVariantOnSeeds(kSplashMountain, "SplashMountain", 60.0, true);
}

TEST_F(SplashMountainFlow, RidingStraightIntoEverythingLosesEveryVariant) {
    Build(kSplashMountain);
    // NextLevel after each loss moves on to the next variant, so one Build serves the whole loop.
    for (int variant = 0; variant < kSplashMountain.variants; ++variant) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(PlayLevel("SplashMountain", playtest::Goal::Lose, 40.0), Result::Lost);
        NextLevel();
    }
}

TEST_F(SplashMountainFlow, TheBoatWaitsForTheFirstTouch) {
    Build(kSplashMountain);
    // Running is the expected result here: ten seconds without a touch must neither win nor lose.
    EXPECT_EQ(PlayLevel("SplashMountain", playtest::Goal::Idle, 10.0), Result::Running);
    ASSERT_NE(Game(), nullptr) << ::testing::PrintToString(log.errors);
    EXPECT_FALSE(Gameplay().gameRunning);
    EXPECT_NEAR(Boat().Position().z, 0.0f, 1e-3f);
    EXPECT_EQ(Gameplay().CurrentLive(), 3);
}

TEST_F(SplashMountainFlow, SlidingRightLeansTheTriggerRightAndKeepsTheSpeedAfterLettingGo) {
    Build(kSplashMountain);
    Frames(10);
    // The slide is a share of the screen width, so it scales with the screen instead of being a
    // fixed pixel count.
    const float radius = jv::Screen::Width() / 6.0f;
    PressAndSlide(radius);
    EXPECT_TRUE(Gameplay().gameRunning);
    EXPECT_GT(Rail().TargetRotation().z, -31.0f);
    const jv::Object* hull = Boat().Find("Hull");
    const jv::vec3 triggerCentre(0.0f, 0.8f, 0.2f);  // the hull trigger's centre, above the roll axis
    // A point 0.8 above the roll axis moves sideways by 0.8 times the sine of the roll, so passing
    // 0.2 takes a lean of more than about 14.5 degrees.
    EXPECT_GT(hull->TransformPoint(triggerCentre).x, 0.2f);
    const float leaning = Behaviour().speedMultiplier;
    EXPECT_GT(leaning, 1.5f);
    finger->Release();
    RunFinger(0.5);
    // Letting go rights the hull but must leave the speed exactly as it was, hence the exact
    // comparison here and a tolerance for the trigger's position.
    EXPECT_FLOAT_EQ(Behaviour().speedMultiplier, leaning);
    EXPECT_NEAR(hull->TransformPoint(triggerCentre).x, 0.0f, 0.05f);
}

TEST_F(SplashMountainFlow, ThreeHitsWreckTheBoatAndATouchAfterwardsDoesNotRestartIt) {
    Build(kSplashMountain);
    Frames(10);
    PressAndSlide(0.0f);
    // Holding still steers nowhere, so the boat meets what lies ahead. The 400 rounds of 0.1 s cap
    // the wait at about 40 s, and the assertion after the loop reports a boat that still has
    // hearts.
    for (int i = 0; i < 400 && Gameplay().CurrentLive() > 0; ++i) {
        RunFinger(0.1);
    }
    ASSERT_EQ(Gameplay().CurrentLive(), 0)
        << "boat at z " << Boat().Position().z << ", first obstacle shown " << Gameplay().Obstacles().front()->isOpened;
    EXPECT_FALSE(Gameplay().gameRunning);
    RunFinger(0.5);
    // Measured half a second after the wreck, so that the later comparison starts from a boat at
    // rest.
    const float stoppedAt = Boat().Position().z;
    finger->Release();
    RunFinger(0.2);
    finger->Press({540.0f, 900.0f});
    RunFinger(1.0);
    EXPECT_FALSE(Gameplay().gameRunning);
    EXPECT_NEAR(Boat().Position().z, stoppedAt, 1e-3f);
    EXPECT_TRUE(popups[PopupTypes::SecondChanceRetryPopup]->GetObject().ActiveSelf());
}

TEST_F(SplashMountainFlow, AnObstacleNotYetShownCostsAHeartAndStaysSolid) {
    Build(kSplashMountain);
    Frames(10);
    SplashMountain_Obstacle& obstacle = *Gameplay().Obstacles().front();
    ASSERT_FALSE(obstacle.isOpened);
    Gameplay().gameRunning = true;  // as the first touch would, without moving anything
    // The two calls together cost one heart, 3 down to 2, although the obstacle itself does not
    // break while it is unshown.
    Gameplay().HitCar();
    obstacle.BreakObstacle();
    EXPECT_EQ(Gameplay().CurrentLive(), 2);
    EXPECT_FALSE(obstacle.crashed);
    EXPECT_TRUE(obstacle.Solid());
    // The same call now breaks the obstacle, so being shown is what makes the difference.
    obstacle.Show();
    obstacle.BreakObstacle();
    EXPECT_TRUE(obstacle.crashed);
    EXPECT_FALSE(obstacle.Solid());
}

TEST_F(SplashMountainFlow, TheSelectedRiderWrapsRoundTheList) {
    // The remainder picks the item: 0, 1 and 3 select items 0, 1 and 1, and the others are merely
    // unlocked.
    for (int selected : {0, 1, 3}) {
        SCOPED_TRACE(selected);
        Build(kSplashMountain);
        for (int item = 0; item < GameDataManager::GetRewardedItemCount(MiniGameTypes::SplashMountain); ++item) {
            GameDataManager::SetRewardedItemData(MiniGameTypes::SplashMountain, item,
                                                 item == selected % 2 ? ItemStatus::Selected : ItemStatus::Unlock);
        }
        // Loaded only after the item data is written, so that the level starts with that
        // selection.
        levels->LoadNextLevel();
        Frames(5);
        const Characters* rider = Rail().CurrentChar();
        ASSERT_NE(rider, nullptr);
        EXPECT_EQ(rider->character->Name(), "Rider " + std::to_string(selected % 2));
        EXPECT_TRUE(rider->character->ActiveSelf());
        // Called by hand because each pass builds anew; gtest calls it once more after the last
        // pass, so it has to bear a repeat.
        TearDown();
    }
}

// The offer of rewarded item 1 shows the second rider as a picture that the emoji font can draw.
TEST_F(SplashMountainFlow, TheOfferShowsTheSecondRider) {
    Build(kSplashMountain);
    PlayLevel("SplashMountain", playtest::Goal::Idle, 1.0);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->RewardedObjectSprites(), std::vector<std::string>{splash::kSecondRiderPicture});
    // Only the first code point of the picture is looked up in the font.
    EXPECT_TRUE(jv::Font::Emoji()->Has(jv::DecodeUtf8(splash::kSecondRiderPicture).front()));
}

// The hint and the hand hide while the rider offer lies over the game, and show again once it has gone.
TEST_F(SplashMountainFlow, TheTutorialHidesUnderAnOfferAndReturnsAfterIt) {
    Build(kSplashMountain);
    PlayLevel("SplashMountain", playtest::Goal::Idle, 1.0);
    ASSERT_NE(Game(), nullptr);
    const jv::Object& tutorial = *Game()->GetObject().Find("Canvas/Tutorial");
    ASSERT_EQ(tutorial.ChildCount(), 2u) << "the hint and the hand";
    ExpectTheTutorialHiddenOnlyWhileAnOfferCoversIt(tutorial);
}

class SplashMountainPictures : public SplashMountainFlow {};

TEST_F(SplashMountainPictures, StartPlayAndEnd) {
    PictureShooter shooter;
    // Without a graphics context nothing can be drawn, so the test is skipped and not failed.
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kSplashMountain);
    ShootRun(shooter, "SplashMountain", playtest::Goal::Win,
             {
                 {0.5, "splash-start", true},
                 {3.0, "splash-play-1"},
                 {6.0, "splash-play-2", true},
                 {9.0, "splash-play-3"},
                 {12.0, "splash-play-4"},
                 {60.0, "splash-end", true},
             });
}

}  // namespace
}  // namespace minigametest
