/*
 * Plays RollerCoasterEnergy levels, where a held touch drives the cart and drains its battery, and
 * checks the ways a ride can start, stall, refill and finish. Some tests leave the touches to a
 * scripted player; the others use Press and Lift, and set the cart's target speed or enter a
 * pickup directly to reach a state quickly. The cart's speed, track time and charge are read back
 * from the current level. The last tests cover the camera's view of the cart, the gauge's colours
 * and text, and the pictures.
 */
#include <gtest/gtest.h>

#include "engine/base/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterBatteryUIController.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergy.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyBatteryBehaviour.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyCartController.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyLevelManager.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyMinigameManager.h"

namespace minigametest {

using Cart = MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts::RollerCoasterEnergyCartController;
void EnterTrigger(Cart& cart, const jv::Object& other);

namespace {

namespace energy = MiniGames::RollerCoasterEnergy_Minigame;
using energy::RollerCoasterEnergyScripts::RollerCoasterBatteryUIController;
using energy::RollerCoasterEnergyScripts::RollerCoasterEnergyBatteryBehaviour;
using energy::RollerCoasterEnergyScripts::RollerCoasterEnergyMinigameManager;

const GameUnderTest kEnergy{MiniGameTypes::RollerCoasterEnergy, "AC", energy::kVariantCount, &energy::MakeTemplate};
// Press and Lift use the same point, so a touch never includes a drag.
constexpr jv::vec2 kPress{540.0f, 1100.0f};

class EnergyFlow : public MiniGameFlow {
protected:
    // The cart is looked up through the current level on each call. Fetch it again after
    // NextLevel: a reference kept from before belongs to the earlier level.
    Cart& RunningCart() {
        auto* game = dynamic_cast<RollerCoasterEnergyMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
        EXPECT_NE(game, nullptr);
        return *game->CurrentLevel()->RollerCoasterEnergyCartControllerRef;
    }
    // The finger stays down after this, and the cart is driven until Lift. Each of the two runs
    // one frame, so the touch has been handled when it returns.
    void Press() {
        jv::EventSystem::Instance().PointerDown(0, kPress);
        Frame();
    }
    void Lift() {
        jv::EventSystem::Instance().PointerUp(0, kPress);
        Frame();
    }
};

TEST_F(EnergyFlow, APersonWinsEveryVariantOnSeveralSeeds) {
    WinEveryVariantOnSeeds(kEnergy, "RollerCoasterEnergy", 90.0);
}

TEST_F(EnergyFlow, HoldingAllTheWayEmptiesTheBatteryAndLosesEveryVariant) {
    Build(kEnergy);
    for (int variant = 0; variant < kEnergy.variants; ++variant) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(PlayLevel("RollerCoasterEnergy", playtest::Goal::Lose, 90.0), Result::Lost);
        NextLevel();
    }
}

TEST_F(EnergyFlow, TheHintLeavesAtTheFirstTouch) {
    Build(kEnergy);
    Frames(5);
    auto* game = dynamic_cast<RollerCoasterEnergyMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
    ASSERT_NE(game, nullptr);
    jv::Object* hint = game->MiniGameCanvas()->Find("Tutorial");
    ASSERT_NE(hint, nullptr);
    Frames(60);
    EXPECT_TRUE(hint->ActiveSelf());
    Press();
    EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(EnergyFlow, IdleLeavesTheCartAtTheStation) {
    Build(kEnergy);
    EXPECT_EQ(PlayLevel("RollerCoasterEnergy", playtest::Goal::Idle, 30.0), Result::Running);
    // Neither value has moved after 30 s: without a touch the cart does not leave, and its battery
    // stays full.
    EXPECT_EQ(RunningCart().Time(), 0.0f);
    EXPECT_FLOAT_EQ(RunningCart().BatteryLeft(), 100.0f);
}

// Holding on: the charge stops at 0.05 and the cart keeps its speed; an empty battery alone does not lose
// while the cart still moves, and a touch on it does nothing. (Standing still on it loses: the careless
// player's run above.)
TEST_F(EnergyFlow, AnEmptyBatteryAloneDoesNotLose) {
    Build(kEnergy);
    Frames(5);
    Cart& cart = RunningCart();
    Press();
    // The time limit keeps the test from hanging if the battery never runs down. The same guard
    // stands in the other loops that wait on the cart.
    while (cart.BatteryLeft() > Cart::kEmptyBattery && seconds < 60.0) {
        Frame();
    }
    const float speed = cart.Speed();
    Frames(10);
    EXPECT_NEAR(cart.BatteryLeft(), Cart::kDrainFloor, 1e-4f);
    EXPECT_FLOAT_EQ(cart.Speed(), speed);
    // The touch has to be lifted first: the check is that a new press on an empty battery is
    // refused, not that the old one has ended.
    Lift();
    Press();
    EXPECT_FALSE(cart.Touching());
    Frames(10);
    EXPECT_GT(cart.Speed(), 0.0f);
    EXPECT_EQ(result, Result::Running);
    EXPECT_FALSE(cart.IsFinished());
}

// A pickup refills every time its volume is entered (capped at 100) and starts a stopped cart at full
// speed; its haptic and animation play on the first pass only.
TEST_F(EnergyFlow, PickupsRefillEachEntryAndStartAStoppedCart) {
    Build(kEnergy);
    Frames(5);
    Cart& cart = RunningCart();
    Press();
    Frames(120);
    Lift();
    const float drained = cart.BatteryLeft();
    // The refill is checked below as a plain sum, so it must stay under the cap of 100. From just
    // under 80, an amount of up to 20 fits.
    ASSERT_LT(drained, 80.0f);
    auto* pickup = scene->FindFirst<RollerCoasterEnergyBatteryBehaviour>();
    ASSERT_NE(pickup, nullptr);
    // With the finger up and a target of 0, the cart comes to rest within the 60 frames. The speed
    // must be exactly 0, or the later movement would not prove that the pickup started it.
    cart.TargetSpeed(0.0f);
    Frames(60);
    ASSERT_EQ(cart.Speed(), 0.0f);
    EnterTrigger(cart, pickup->GetObject());
    EXPECT_FLOAT_EQ(cart.BatteryLeft(), drained + pickup->ContainingEnergyAmount);
    EXPECT_FALSE(pickup->IsEnable());
    Frames(20);
    EXPECT_GT(cart.Speed(), 0.0f);  // nothing else moves a stopped cart that nobody touches
    // The pickup is no longer enabled, yet these entries still add charge. Two in a row reach the
    // cap, where a plain sum could go past it.
    EnterTrigger(cart, pickup->GetObject());
    EnterTrigger(cart, pickup->GetObject());
    EXPECT_FLOAT_EQ(cart.BatteryLeft(), 100.0f);
}

// The finish decides the result even though the charge is used up: the cart arrives with the
// battery at or below kEmptyBattery and still wins.
TEST_F(EnergyFlow, ReachingTheEndWinsOnAnEmptyBattery) {
    Build(kEnergy);
    Frames(5);
    Cart& cart = RunningCart();
    Press();
    while (cart.BatteryLeft() > Cart::kEmptyBattery && seconds < 60.0) {
        Frame();
    }
    cart.TargetSpeed(400.0f);  // a track point far faster than any: the end comes before the next lift stops it
    auto* game = dynamic_cast<RollerCoasterEnergyMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
    ASSERT_NE(game, nullptr);
    const jv::Text& readout = *game->MiniGameCanvas()->Find("Speed")->Get<jv::Text>();
    while (!cart.IsFinished() && seconds < 120.0) {
        Frame();
    }
    EXPECT_EQ(readout.text, "0 KM/h");  // the stopped cart reads 0, not the speed it ended at
    WaitForResult(30.0);
    EXPECT_EQ(result, Result::Won);
}

TEST_F(EnergyFlow, PausingFreezesTheCartAndItsBattery) {
    Build(kEnergy);
    Frames(5);
    Cart& cart = RunningCart();
    Press();
    Frames(30);
    const jv::ScopeId scope = cart.GetObject().Scope();
    jv::Scopes::SetPaused(scope, true);
    const float time = cart.Time();
    const float battery = cart.BatteryLeft();
    Frames(60);
    EXPECT_EQ(cart.Time(), time);
    EXPECT_EQ(cart.BatteryLeft(), battery);
    jv::Scopes::SetPaused(scope, false);
    Frames(5);
    // The finger was never lifted, so the cart drives on and the battery drains again without a
    // new press. Time and charge must both move, which shows that the pause let go of both.
    EXPECT_GT(cart.Time(), time);
    EXPECT_LT(cart.BatteryLeft(), battery);
}

// The following camera keeps the cart in the picture through every variant, the turns into each lift's longer
// view and back included: a turn tweened the long way round once swung the cart out of sight.
TEST_F(EnergyFlow, TheCameraKeepsTheCartInSight) {
    constexpr double kLookEvery = 0.1;  // seconds
    constexpr double kLimit = 90.0;
    Build(kEnergy);
    for (int variant = 0; variant < kEnergy.variants; ++variant) {
        SCOPED_TRACE(variant);
        auto player = playtest::FindPlayer("RollerCoasterEnergy")->make(playtest::Goal::Win, 0);
        // This loop drives the player itself instead of calling PlayLevel, so it clears the
        // fixture's record of the last result first. An endedAt of 0 or more would end the loop
        // before its first look.
        result = Result::Running;
        levelStart = -1.0;
        endedAt = -1.0;
        int looks = 0;
        for (double at = kLookEvery; endedAt < 0.0 && at < kLimit; at += kLookEvery) {
            PlayUntil(*player, at);
            const jv::Camera* camera = MiniGameSystemManager::CurrentMiniGameManager()->MiniGameCamera();
            ASSERT_NE(camera, nullptr);
            const jv::vec3 seen = camera->WorldToScreenPoint(RunningCart().GetObject().Position());
            // A positive z means the cart is in front of the camera. This comes before the check
            // of x and y, because a point behind the camera can also project to a place within the
            // screen.
            ASSERT_GT(seen.z, 0.0f) << at << " s";
            const bool inside =
                seen.x >= 0.0f && seen.x <= jv::Screen::Width() && seen.y >= 0.0f && seen.y <= jv::Screen::Height();
            ASSERT_TRUE(inside) << at << " s: the cart at " << seen.x << ", " << seen.y;
            ++looks;
        }
        // At one look every 0.1 s, more than 100 looks mean over ten seconds of ride. A level that
        // ended at once would otherwise pass with hardly a look.
        EXPECT_GT(looks, 100);
        WaitForResult(30.0);
        ASSERT_EQ(result, Result::Won);
        NextLevel();
    }
}

TEST(EnergyGauge, ColoursAndReadout) {
    const struct {
        float fraction;
        jv::vec4 colour;
    } colours[] = {
        {1.0f, RollerCoasterBatteryUIController::kGreen},   {0.75f, RollerCoasterBatteryUIController::kGreen},
        {0.74f, RollerCoasterBatteryUIController::kYellow}, {0.36f, RollerCoasterBatteryUIController::kYellow},
        {0.35f, RollerCoasterBatteryUIController::kRed},    {0.0f, RollerCoasterBatteryUIController::kRed}};
    for (const auto& row : colours) {
        EXPECT_EQ(RollerCoasterBatteryUIController::ColourFor(row.fraction), row.colour) << row.fraction;
    }
    EXPECT_EQ(RollerCoasterBatteryUIController::SpeedText(0.0f), "0 KM/h");
    EXPECT_EQ(RollerCoasterBatteryUIController::SpeedText(119.6f), "120 KM/h");
    EXPECT_EQ(RollerCoasterBatteryUIController::SpeedText(80.4f), "80 KM/h");
}

// The run is the winning player's, so the shots follow a whole ride. They are for the eye, and
// nothing here compares them.
TEST_F(EnergyFlow, Pictures) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kEnergy);
    ShootRun(shooter, "RollerCoasterEnergy", playtest::Goal::Win,
             {
                 {0.3, "energy-start", true},
                 {3.5, "energy-play-1"},
                 {7.0, "energy-play-2", true},
                 {10.5, "energy-play-3"},
                 {14.0, "energy-play-4"},
                 {90.0, "energy-end", true},
             });
}

}  // namespace
}  // namespace minigametest
