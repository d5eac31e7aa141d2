/*
 * Plays RollerCoaster levels through the running game and checks how a ride starts, leans, takes
 * hits, reports progress and ends. Some tests let a scripted player go through the variants; the
 * others call StartRide and then send touches, or call the controller directly to reach one moment
 * at once. The controller, its player and the hit counter are the state they look at. The ride
 * must have been started before hits, leaning or progress mean anything, since the opening glide
 * takes no control.
 */
#include <gtest/gtest.h>

#include "engine/animation/SplineFollower.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/RollerCoaster/Controller.h"
#include "minigames/RollerCoaster/Obstacle.h"
#include "minigames/RollerCoaster/PlayerController.h"
#include "minigames/RollerCoaster/RollerCoaster.h"
#include "minigames/RollerCoaster/RollerCoasterMiniGameManager.h"

namespace minigametest {

// Declared outside the unnamed namespace below, so that it has external linkage and the linker can
// match it to the definition in EnterTrigger.cpp.
void EnterTrigger(MiniGames::RollerCoaster_Minigame::RollerCoasterScripts::PlayerTrigger& volume,
                  const jv::Object& other);

namespace {

namespace coaster = MiniGames::RollerCoaster_Minigame;
using coaster::RollerCoasterScripts::Controller;
using coaster::RollerCoasterScripts::ObstacleTrigger;
using coaster::RollerCoasterScripts::PlayerController;
using coaster::RollerCoasterScripts::PlayerTrigger;
using coaster::RollerCoasterScripts::RollerCoasterMiniGameManager;

const GameUnderTest kRollerCoaster{MiniGameTypes::RollerCoaster, "L", coaster::kVariantCount, &coaster::MakeTemplate};

class RollerCoasterFlow : public MiniGameFlow {
protected:
    // Call it after Build, while a RollerCoaster level is running. The cast gives null for the
    // manager of another game, and EXPECT_NE records a failure but does not leave the function.
    Controller& RunningController() {
        auto* game = dynamic_cast<RollerCoasterMiniGameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
        EXPECT_NE(game, nullptr);
        return game->GetController();
    }
    jv::Object& Tutorial() {
        jv::Object* tutorial = RunningController().GameCanvas()->Find("Tutorial");
        EXPECT_NE(tutorial, nullptr);
        return *tutorial;
    }
    // Waits out the opening glide, then starts the ride with a touch on the joystick.
    Controller& StartRide() {
        // The press and the lift each get a frame of their own, so the game sees both. Pointer 0
        // is up again on return, and a test can press afresh to lean.
        Frames(160);
        Controller& controller = RunningController();
        jv::EventSystem::Instance().PointerDown(0, {540.0f, 820.0f});
        Frame();
        jv::EventSystem::Instance().PointerUp(0, {540.0f, 820.0f});
        Frame();
        return controller;
    }
};

TEST_F(RollerCoasterFlow, APersonWinsEveryVariantOnSeveralSeeds) {
    WinEveryVariantOnSeeds(kRollerCoaster, "RollerCoaster", 90.0);
}

// One Build serves the whole loop, and NextLevel moves on to the next variant. The trace adds the
// variant's number to a failure message.
TEST_F(RollerCoasterFlow, RidingWithoutLeaningLosesEveryVariant) {
    Build(kRollerCoaster);
    for (int variant = 0; variant < kRollerCoaster.variants; ++variant) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(PlayLevel("RollerCoaster", playtest::Goal::Lose, 90.0), Result::Lost);
        NextLevel();
    }
}

TEST_F(RollerCoasterFlow, IdleNeverStartsTheRide) {
    Build(kRollerCoaster);
    EXPECT_EQ(PlayLevel("RollerCoaster", playtest::Goal::Idle, 30.0), Result::Running);
    Controller& controller = RunningController();
    EXPECT_TRUE(controller.Waiting());
    EXPECT_FLOAT_EQ(controller.Player()->Follower().Fraction(), 0.0f);
}

// The press comes at frame 30 and is held to frame 180, past the end of the glide. Holding on is
// not enough: control begins with a new press once the finger has been lifted, and that same press
// hides the tutorial.
TEST_F(RollerCoasterFlow, TouchesDuringTheGlideDoNotStartTheRide) {
    Build(kRollerCoaster);
    Frames(30);
    Controller& controller = RunningController();
    jv::EventSystem::Instance().PointerDown(0, {540.0f, 820.0f});
    Frames(150);  // held through the end of the glide
    EXPECT_FALSE(controller.Player()->ControlEnabled());
    EXPECT_TRUE(Tutorial().ActiveSelf());  // shown halfway through the glide
    jv::EventSystem::Instance().PointerUp(0, {540.0f, 820.0f});
    Frame();
    jv::EventSystem::Instance().PointerDown(0, {540.0f, 820.0f});
    Frame();
    EXPECT_TRUE(controller.Player()->ControlEnabled());
    EXPECT_FALSE(Tutorial().ActiveSelf());
}

TEST_F(RollerCoasterFlow, UprightRidersDriftBackAfterTheFingerLifts) {
    Build(kRollerCoaster);
    Controller& controller = StartRide();
    jv::EventSystem::Instance().PointerDown(0, {540.0f, 820.0f});
    Frame();
    // The side movement rests at 0.5. A drag of 160 to the right takes it above 0.9 within 30
    // frames, and without a finger it is back at 0.5 within 60.
    jv::EventSystem::Instance().PointerMove(0, {700.0f, 820.0f});
    Frames(30);
    EXPECT_GT(controller.Player()->TargetSideMovement(), 0.9f);
    jv::EventSystem::Instance().PointerUp(0, {700.0f, 820.0f});
    Frames(60);
    EXPECT_NEAR(controller.Player()->TargetSideMovement(), 0.5f, 0.01f);
}

TEST_F(RollerCoasterFlow, AnObstacleEnteredTwiceCostsOneHeart) {
    Build(kRollerCoaster);
    Controller& controller = StartRide();
    auto* obstacle = scene->FindFirst<ObstacleTrigger>();
    ASSERT_NE(obstacle, nullptr);
    const jv::Object* arm = &obstacle->GetObject();
    auto* volume = scene->FindFirst<PlayerTrigger>();
    ASSERT_NE(volume, nullptr);
    EnterTrigger(*volume, *arm);
    EnterTrigger(*volume, *arm);
    // The counter starts at -1, so one hit makes it 0; had the second entry counted too, it would
    // be 1. The obstacle's own hitted flag records that it has been struck.
    EXPECT_EQ(controller.HitCounter(), 0);
    EXPECT_TRUE(arm->Get<ObstacleTrigger>()->hitted);
}

// The third hit fails; more hits and the finish point then change nothing, and no heart past the third
// is looked for.
TEST_F(RollerCoasterFlow, TheRideEndsOnceOnTheThirdHit) {
    Build(kRollerCoaster);
    Controller& controller = StartRide();
    Frames(30);
    // The counter goes from -1 to 0 and 1 with the ride still on, and the third hit takes it to 2.
    // The later calls must leave it there, and StartFinish must not turn the loss into a win.
    controller.OnHitObstacle();
    controller.OnHitObstacle();
    EXPECT_FALSE(controller.Ended());
    EXPECT_TRUE(controller.Player()->ControlEnabled());
    controller.OnHitObstacle();
    EXPECT_TRUE(controller.Ended());
    EXPECT_EQ(controller.Player()->Follower().Speed(), 0.0f);  // stopped at once
    controller.OnHitObstacle();
    controller.StartFinish();
    EXPECT_EQ(controller.HitCounter(), 2);
    WaitForResult(5.0);
    EXPECT_EQ(result, Result::Lost);
    EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

// StartFinish stops the car and settles the ride. Three hits would otherwise lose it, but the
// counter stays at its starting -1 and the result is a win.
TEST_F(RollerCoasterFlow, HitsAfterTheFinishAreIgnored) {
    Build(kRollerCoaster);
    Controller& controller = StartRide();
    controller.StartFinish();
    EXPECT_EQ(controller.Player()->Follower().Speed(), 0.0f);
    controller.OnHitObstacle();
    controller.OnHitObstacle();
    controller.OnHitObstacle();
    EXPECT_EQ(controller.HitCounter(), -1);
    WaitForResult(5.0);
    EXPECT_EQ(result, Result::Won);
}

TEST_F(RollerCoasterFlow, ProgressCountsFromTheStartAndWrapsBelowIt) {
    Build(kRollerCoaster);
    Controller& controller = StartRide();
    controller.OnGameEnd();  // stops the car and its per-frame progress
    PlayerController& car = *controller.Player();
    car.Follower().SetFraction(0.5f);
    car.UpdateProgressBar();
    // The fill is read 90 frames later, which gives the bar time to settle. Both results hold for
    // a start s close to 0: with s = 0.01, a car at 0.5 shows 0.49, and one at 0 shows 0 - 0.01 +
    // 1 = 0.99, both within the tolerance of 0.02.
    Frames(90);
    EXPECT_NEAR(bar->Fill(), 0.5f, 0.02f);
    car.Follower().SetFraction(0.0f);  // not beyond the start: p - s + 1
    car.UpdateProgressBar();
    Frames(90);
    EXPECT_NEAR(bar->Fill(), 1.0f, 0.02f);
}

TEST_F(RollerCoasterFlow, PausingFreezesTheRideWhereItStands) {
    Build(kRollerCoaster);
    Controller& controller = StartRide();
    Frames(60);
    jv::EventSystem::Instance().PointerDown(0, {540.0f, 820.0f});
    Frame();
    // No frame runs between this drag and the pause, so the lean still has its way to go. That
    // lets the last check show that the held finger goes on steering once the pause ends.
    jv::EventSystem::Instance().PointerMove(0, {700.0f, 820.0f});
    const jv::ScopeId scope = controller.GetObject().Scope();
    jv::Scopes::SetPaused(scope, true);
    const float fraction = controller.Player()->Follower().Fraction();
    const float lean = controller.Player()->TargetSideMovement();
    Frames(60);
    // Compared exactly, not nearly: even one small step during the pause would change the value.
    EXPECT_EQ(controller.Player()->Follower().Fraction(), fraction);
    EXPECT_EQ(controller.Player()->TargetSideMovement(), lean);
    jv::Scopes::SetPaused(scope, false);
    Frames(10);
    EXPECT_GT(controller.Player()->Follower().Fraction(), fraction);
    EXPECT_GT(controller.Player()->TargetSideMovement(), lean);
}

// No pixels are compared here. Without a graphics context the test is skipped before a level is
// built.
TEST_F(RollerCoasterFlow, Pictures) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kRollerCoaster);
    ShootRun(shooter, "RollerCoaster", playtest::Goal::Win,
             {
                 {0.3, "rollercoaster-start", true},
                 {4.0, "rollercoaster-play-1"},
                 {8.0, "rollercoaster-play-2", true},
                 {12.0, "rollercoaster-play-3"},
                 {16.0, "rollercoaster-play-4"},
                 {90.0, "rollercoaster-end", true},
             });
}

}  // namespace
}  // namespace minigametest
