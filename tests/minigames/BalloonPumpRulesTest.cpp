// BalloonPump's rules at their edges, in the real level flow: what a release serves at the limits, touches
// while no balloon is ready, and a level of a single customer.

#include <gtest/gtest.h>

#include "art/GuestRig.h"
#include "components/GenericInputHandler.h"
#include "minigames/BalloonPump/BalloonPump.h"
#include "minigames/BalloonPump/BalloonPumpCustomerBehaviour.h"
#include "minigames/BalloonPump/BalloonPumpLevelManager.h"
#include "minigames/BalloonPump/BalloonPumpMinigameManager.h"
#include "minigames/BalloonPump/BalloonPumpUIBarController.h"
#include "minigames/BalloonPump/BalloonPump_BalloonBehaviour.h"
#include "minigames/MiniGameFlow.h"

namespace minigametest {
namespace {

namespace balloon = MiniGames::BalloonPump_Minigame;
using namespace balloon::BalloonPumpScripts;

const GameUnderTest kBalloonPump{MiniGameTypes::BalloonPump, "AO", balloon::kVariantCount, &balloon::MiniGameTemplate};

// Runs the real game and keeps pointers to its level, input, gauge and fill image. Presses and
// releases are raised on the input handler directly, so no screen position is involved.
class BalloonPumpRules : public MiniGameFlow {
protected:
    void SetUp() override {
        Build(kBalloonPump);
        // The manager may need some frames to appear, so up to 120 are run. If there is still
        // none, the cast below gives null and the ASSERT ends the setup.
        for (int frame = 0; frame < 120 && !MiniGameSystemManager::CurrentMiniGameManager(); ++frame) {
            Frame();
        }
        auto* game = dynamic_cast<BalloonPumpMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
        ASSERT_NE(game, nullptr);
        level = game->CurrentLevel();
        input = scene->FindFirst<GenericInputHandler>();
        gauge = scene->FindFirst<BalloonPumpUIBarController>();
        fill = gauge->GetObject().Find("Tube/Fill")->Get<jv::Image>();
    }

    void Press() { input->OnSelect.Raise(jv::PointerEvent{}); }
    void Release() { input->OnRelease.Raise(jv::PointerEvent{}); }
    // The fill as pumping left it, standing still.
    void StandAt(float amount) {
        // The press comes first so that the release has something to end, and Stop keeps the gauge
        // from moving the fill. No frame runs in here, so a following Release meets exactly this
        // amount, which the steps of 0.001 at the limits rely on.
        Press();
        gauge->Stop();
        fill->fillAmount = amount;
    }

    BalloonPumpLevelManager* level = nullptr;
    GenericInputHandler* input = nullptr;
    BalloonPumpUIBarController* gauge = nullptr;
    jv::Image* fill = nullptr;
};

// The window includes its lower limit and excludes its upper one. The cases sit on both limits and
// 0.001 to either side where it matters.
TEST_F(BalloonPumpRules, AReleaseServesFromTheLowerLimitUpToButNotAtTheUpperLimit) {
    struct Case {
        const char* name;
        float fill;
        bool serves;
    };
    // Copied before the loop, because the setup in each round points gauge at a new object.
    const float lower = gauge->LowerLimit();
    const float upper = gauge->UpperLimit();
    const Case cases[] = {
        {"just below the window", lower - 0.001f, false},    {"exactly the lower limit", lower, true},
        {"inside the window", (lower + upper) / 2.0f, true}, {"just below the upper limit", upper - 0.001f, true},
        {"exactly the upper limit", upper, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A served customer would change the start of the next case, so each case gets a freshly
        // built level.
        SetUp();
        StandAt(c.fill);
        Release();
        EXPECT_EQ(level->Customers()[0].IsDone, c.serves);
        // A serve uses up the ready balloon, while a release outside the window leaves it ready
        // for another try.
        EXPECT_EQ(level->ReadyToBalloon(), !c.serves);
    }
}

// The amount of 0.5 has to lie below the lower limit, or the release would serve. The second press
// must go on from the fill reached by then and not from zero.
TEST_F(BalloonPumpRules, AnEarlyReleaseDeflatesAndAPressPumpsOnFromThere) {
    StandAt(0.5f);
    Release();
    Frames(10);
    // The constant is added, so it carries its own sign. The small tolerance covers the rounding
    // of ten float steps.
    EXPECT_NEAR(fill->fillAmount, 0.5f + 10 * BalloonPumpLevelManager::kDeflatePerFrame, 1e-4f);
    const float reached = fill->fillAmount;
    Press();
    Frames(5);
    EXPECT_NEAR(fill->fillAmount, reached + 5 * BalloonPumpLevelManager::kPumpPerFrame, 1e-4f);
}

// After a serve there is no ready balloon until the next customer's turn. If the press were taken,
// the twenty frames would move the fill, and the release could wrongly count for the second
// customer.
TEST_F(BalloonPumpRules, TouchesBetweenCustomersChangeNothing) {
    StandAt(gauge->LowerLimit());
    Release();
    ASSERT_FALSE(level->ReadyToBalloon());
    const float served = fill->fillAmount;
    Press();
    Frames(20);
    EXPECT_FLOAT_EQ(fill->fillAmount, served);
    Release();
    EXPECT_EQ(level->CurrentCustomerIndex(), 0);
    EXPECT_FALSE(level->Customers()[1].IsDone);
}

// A level of one customer: its own small level, built as a level variant is, run by the real managers.
TEST_F(BalloonPumpRules, ALevelOfOneCustomerWinsOnceThatCustomerHasLeft) {
    // The new level is given the same input and gauge, so the flow's own level has to let go of
    // them first.
    level->Dispose();
    jv::Object& root = scene->CreateObject("OneCustomer");
    jv::Object& balloonObject = root.AddChild("Balloon");
    auto& balloonBehaviour = balloonObject.Add<BalloonPump_BalloonBehaviour>(BalloonSettings{});
    balloonObject.SetActive(false);
    jv::Object& guest = root.AddChild("Customer");
    auto& rig = guest.Add<art::GuestRig>(art::GuestRigSettings{
        .triggers = {{.name = "PickUp", .clip = art::ClipId::PickUp}},
    });
    auto& customer = guest.Add<BalloonPumpCustomerBehaviour>(
        CustomerSettings{.animator = &rig, .balloonBehaviour = &balloonBehaviour});
    auto& one = root.Add<BalloonPumpLevelManager>(
        LevelSettings{.customers = {{.CustomerBehaviour = &customer, .BalloonBehaviour = &balloonBehaviour}}});
    int wins = 0;
    // Counts successful endings only; a failed one leaves wins at 0 and the checks below report
    // it.
    one.OnComplete.Subscribe(root, [&wins](bool success) { wins += success ? 1 : 0; });
    // The gauge comes from the level just disposed, so it is cleared before the new level receives
    // it.
    gauge->Reset();
    one.Initialize(*input, *gauge);
    Frames(1);

    Press();
    gauge->Stop();
    fill->fillAmount = gauge->LowerLimit();
    Release();
    // Waits at most 300 frames and stops at the first win. The limit keeps a level that does not
    // end from hanging the test.
    for (int frame = 0; frame < 60 * 5 && wins == 0; ++frame) {
        Frame();
    }
    EXPECT_TRUE(one.Customers()[0].IsDone);
    EXPECT_EQ(wins, 1);
    // The index ends one past the last customer, so with one customer it is 1 and no longer a
    // valid position in the list.
    EXPECT_EQ(one.CurrentCustomerIndex(), 1);
    Frames(60);                             // the bar glides to its step
    EXPECT_NEAR(bar->Fill(), 1.0f, 1e-4f);  // one step of one
}

}  // namespace
}  // namespace minigametest
