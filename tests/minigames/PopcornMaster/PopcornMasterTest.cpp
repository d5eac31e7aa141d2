// PopcornMaster in the real level flow: the scripted player wins and, holding on, loses; the pile in the
// real boxes is made of bodies; and the rules at their edges on a small stand whose lines see a block the
// test moves, so each judgement is timed exactly.

#include <gtest/gtest.h>

#include "art/StallScene.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/PopcornMaster/PopcornMasterMinigameManager.h"
#include "minigames/PopcornMaster/PopcornStand.h"

namespace minigametest {
namespace {

using namespace popcornstand;

const GameUnderTest kPopcornMaster{MiniGameTypes::PopcornMaster, "AF", kVariantCount, &MiniGameTemplate};

constexpr int kFramesPerSecond = 60;

class PopcornMasterFlow : public MiniGameFlow {
protected:
    // Builds the level and waits until the mini-game runs and its first box has come in.
    void Start() {
        Build(kPopcornMaster);
        WaitForTheGame();
        game = PopcornMasterMinigameManager::Instance;
        ASSERT_NE(game, nullptr);
        game->Scored.Subscribe(*game_, [this](int32_t amount, const MiniGameManager::Effects&) {
            score += game->IsFinished() ? 0 : amount;  // the end-game score is the framework's
        });
        game->RewardedPopupOpening.Subscribe(*game_, [this] { ++popups; });
        Frames(kFramesPerSecond);
    }

    PopcornMasterMinigameManager* game = nullptr;
    int score = 0;
    int popups = 0;
};

TEST_F(PopcornMasterFlow, APersonWinsBrisklyAndTheLastCustomerScoresNothing) {
    Start();
    ASSERT_EQ(PlayLevel("PopcornMaster", playtest::Goal::Win, 60.0), Result::Won);
    const double played = seconds - levelStart;
    std::printf("won in %.1f s\n", played);
    EXPECT_GE(played, 10.0);
    EXPECT_LE(played, 45.0);
    EXPECT_EQ(score, 3 * PopcornMasterGameplayManager::kScorePerCustomer);  // four customers
    EXPECT_EQ(popups, 0);
    EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

TEST_F(PopcornMasterFlow, HoldingOnOverflowsTheBoxAndLoses) {
    Start();
    EXPECT_EQ(PlayLevel("PopcornMaster", playtest::Goal::Lose, 30.0), Result::Lost);
    EXPECT_EQ(popups, 1);
}

TEST_F(PopcornMasterFlow, IdleTouchesNothingAndTheFirstBoxWaits) {
    Start();
    EXPECT_EQ(PlayLevel("PopcornMaster", playtest::Goal::Idle, 20.0), Result::Running);
    auto* gameplay = scene->FindFirst<PopcornMasterGameplayManager>();
    EXPECT_EQ(gameplay->CurrentBox()->PoppedCount(), 0);
}

TEST_F(PopcornMasterFlow, ARestartWhileCookingAndASecondRoundBothPlayAfresh) {
    Start();
    scene->FindFirst<PopcornMasterInputManager>()->OnSelected.Raise();
    Seconds(1.5f);
    ASSERT_GT(scene->FindFirst<PopcornMasterGameplayManager>()->CurrentBox()->PoppedCount(), 0);
    levels->OnRestartLevelClicked();
    Frames(10);
    ASSERT_NE(PopcornMasterMinigameManager::Instance, nullptr);
    EXPECT_EQ(scene->FindFirst<PopcornMasterGameplayManager>()->CurrentBox()->PoppedCount(), 0);
    EXPECT_EQ(PlayLevel("PopcornMaster", playtest::Goal::Win, 60.0), Result::Won);
    NextLevel();
    EXPECT_EQ(PlayLevel("PopcornMaster", playtest::Goal::Win, 60.0), Result::Won);
    EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

// The real box: popped kernels grow into bodies that pile up and light the green lines; a piece that
// spills onto the counter is caught there and outlives its box.
TEST_F(PopcornMasterFlow, PoppedKernelsPileUpAsBodiesThatSettleAndSpillsAreCaught) {
    Start();
    auto* gameplay = scene->FindFirst<PopcornMasterGameplayManager>();
    auto* input = scene->FindFirst<PopcornMasterInputManager>();
    PopcornBox* box = gameplay->CurrentBox();
    input->OnSelected.Raise();
    for (int frame = 0; frame < 5 * kFramesPerSecond && !PopcornMasterGameplayManager::CheckAll(gameplay->GreenLines());
         ++frame) {
        Frame();
    }
    input->OnReleased.Raise();
    ASSERT_TRUE(PopcornMasterGameplayManager::CheckAll(gameplay->GreenLines()));
    EXPECT_FALSE(PopcornMasterGameplayManager::CheckAll(gameplay->RedLines()));
    const int popped = box->PoppedCount();
    PopcornBehaviour* last = box->Pieces()[static_cast<std::size_t>(popped - 1)];
    ASSERT_TRUE(last->Popped());
    EXPECT_FALSE(last->Rigidbody()->IsKinematic());  // just popped: still tumbling in
    EXPECT_FLOAT_EQ(box->Pieces().front()->GetObject().LossyScale().x, 1.0f);
    EXPECT_TRUE(box->Pieces().back()->Rigidbody()->IsKinematic());  // a kernel lies still until it pops

    const jv::vec3 counterFront(0.6f, art::kCounterHeight + 0.3f, art::kCounterZ - 0.2f);
    last->GetObject().SetPosition(counterFront);
    last->Rigidbody()->SetVelocity(jv::vec3(0.0f));
    Seconds(1.0f);
    EXPECT_TRUE(last->Fall());
    EXPECT_TRUE(last->Rigidbody()->IsKinematic());
    EXPECT_EQ(last->GetObject().Parent(), &game->GetObject());
    EXPECT_NEAR(last->GetObject().Position().y, art::kCounterHeight, 0.05f);

    // A second after the last pop the pile has come to rest: each piece stays where it lies, and the lines
    // still see it.
    for (int i = 0; i < popped; ++i) {
        const PopcornBehaviour& piece = *box->Pieces()[static_cast<std::size_t>(i)];
        EXPECT_TRUE(piece.Settled() || piece.Fall()) << "piece " << i;
        EXPECT_TRUE(piece.Rigidbody()->IsKinematic()) << "piece " << i;
    }
    int reached = 0;
    for (LimitLine* line : gameplay->GreenLines()) {
        if (line->Reached()) {
            ++reached;
            EXPECT_TRUE(line->OverlapBoxNonAlloc());  // a settled piece is still seen
        }
    }
    EXPECT_GT(reached, 0);
}

// The stand's rules, in the running mini-game (whose own level waits untouched).
class PopcornMasterRules : public PopcornMasterFlow {
protected:
    void Open(int customers, int kernels) {
        Start();
        jv::Object& root = game->GetObject().AddChild("Stand");
        stand = BuildStand(root, customers, kernels);
        root.SetActive(true);
        Seconds(PopcornMasterGameplayManager::kFirstBoxSeconds + 0.1f);
    }

    void Press() { stand.input->OnSelected.Raise(); }
    void Release() { stand.input->OnReleased.Raise(); }
    PopcornBox& Box() const { return *stand.gameplay->CurrentBox(); }
    bool Won() const { return game->IsFinished(); }

    Stand stand;
};

TEST_F(PopcornMasterRules, APressShorterThanTheHeatPopsNothingAndHoldingPopsOneKernelAStep) {
    Open(2, 60);
    Press();
    Seconds(0.05f);
    Release();
    Seconds(0.5f);
    EXPECT_EQ(Box().PoppedCount(), 0);

    // Each pop waits kPopSeconds from the frame of the one before, so at 60 frames a second it takes
    // three frames: one kernel at a time, between one per 0.05 s and one per 0.045 s.
    Press();
    Seconds(CookingManager::kHeatSeconds);
    int before = Box().PoppedCount();
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        Frame();
        EXPECT_LE(Box().PoppedCount() - before, 1);
        before = Box().PoppedCount();
    }
    EXPECT_GE(Box().PoppedCount(), 19);
    EXPECT_LE(Box().PoppedCount(), static_cast<int>(1.0f / PopcornBox::kPopSeconds) + 1);
    Release();
    const int popped = Box().PoppedCount();
    Seconds(0.5f);
    EXPECT_EQ(Box().PoppedCount(), popped);
}

TEST_F(PopcornMasterRules, RunningOutIsReportedOnceAndWithTheGreenLineReachedTheTimerServes) {
    Open(2, 3);
    int reports = 0;
    Box().OnNoPopcornLeft.Subscribe(*game_, [&reports] { ++reports; });
    stand.MoveTo(kGreenAt);
    Press();
    Seconds(0.6f);
    Release();
    Press();
    Seconds(0.6f);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Box().PoppedCount(), 3);
    Seconds(2.0f);
    EXPECT_TRUE(stand.gameplay->Success());
    EXPECT_EQ(score, PopcornMasterGameplayManager::kScorePerCustomer);
    EXPECT_EQ(popups, 0);
}

TEST_F(PopcornMasterRules, RunningOutWithoutTheGreenLineLosesASecondLater) {
    Open(2, 2);
    Press();
    Seconds(0.3f);
    EXPECT_EQ(popups, 0);
    Seconds(PopcornMasterGameplayManager::kNoPopcornCheckSeconds);
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(stand.gameplay->Lost());
}

// A box that ran out with its green line reached, whose popcorn then sinks below the line, is judged
// again: without that it could be neither served nor lost.
TEST_F(PopcornMasterRules, AGreenLineLostWithTheBoxEmptyIsJudgedAgain) {
    struct Case {
        const char* name;
        float outSeconds;  // how long the popcorn stays below the line
        bool loses;
    };
    const Case cases[] = {{"back within the second", 0.5f, false}, {"gone for good", 5.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        Open(2, 2);
        stand.MoveTo(kGreenAt);
        Press();
        Seconds(0.3f);  // ran out, the timer running
        stand.MoveTo(kAway);
        Seconds(c.outSeconds);
        stand.MoveTo(kGreenAt);
        Seconds(SuccessTimerBehaviour::kBeginDelay + SuccessTimerBehaviour::kGrowSeconds +
                SuccessTimerBehaviour::kFillSeconds + 0.2f);
        EXPECT_EQ(popups, c.loses ? 1 : 0);
        EXPECT_EQ(stand.gameplay->Success(), !c.loses);
    }
}

TEST_F(PopcornMasterRules, OverflowIsJudgedThreeQuartersOfASecondAfterTheRedLinesAreReached) {
    struct Case {
        const char* name;
        float overSeconds;
        bool loses;
    };
    const Case cases[] = {{"only a moment", 0.5f, false}, {"still over", 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        Open(2, 40);
        stand.MoveTo(kRedAt);
        Seconds(c.overSeconds);
        stand.MoveTo(kAway);
        Seconds(1.0f);
        EXPECT_EQ(popups, c.loses ? 1 : 0);
    }
}

// Once lost, the popcorn still settling behind the popup can neither serve the customer nor cook on.
TEST_F(PopcornMasterRules, AfterALossNothingIsJudgedAndTheMachineStopsCooking) {
    Open(2, 100);
    Press();  // held on through the loss
    Seconds(0.3f);
    stand.MoveTo(kRedAt);
    Seconds(1.0f);
    ASSERT_EQ(popups, 1);
    const int popped = Box().PoppedCount();
    stand.MoveTo(kGreenAt);
    Seconds(4.0f);
    EXPECT_EQ(Box().PoppedCount(), popped);
    EXPECT_FALSE(stand.timer->Running());
    EXPECT_FALSE(stand.gameplay->Success());
    EXPECT_FALSE(Won());
    game->OnFail();
    EXPECT_EQ(popups, 1);  // the popup opens once
}

TEST_F(PopcornMasterRules, AServedCustomerCannotFailAndTheQueueMovesUp) {
    Open(2, 40);
    stand.MoveTo(kGreenAt);
    Seconds(2.3f);
    ASSERT_TRUE(stand.gameplay->Success());
    PopcornBox* second = stand.boxes[1];
    stand.MoveTo(kRedAt);
    Seconds(1.0f);
    EXPECT_EQ(popups, 0);
    stand.MoveTo(kAway);
    Seconds(PopcornMasterGameplayManager::kNextBoxSeconds);
    EXPECT_EQ(stand.gameplay->CurrentBox(), second);
    EXPECT_EQ(stand.gameplay->Customers().size(), 1u);
    EXPECT_FALSE(stand.gameplay->Success());
}

TEST_F(PopcornMasterRules, LeavingTheGreenLineResetsTheTimerAndReturningStartsItAfresh) {
    Open(2, 40);
    stand.MoveTo(kGreenAt);
    Seconds(1.5f);
    stand.MoveTo(kAway);
    Seconds(0.1f);
    EXPECT_FALSE(stand.timer->Running());
    stand.MoveTo(kGreenAt);
    Seconds(2.0f);
    EXPECT_FALSE(stand.gameplay->Success());
    Seconds(0.35f);
    EXPECT_TRUE(stand.gameplay->Success());
}

TEST_F(PopcornMasterRules, ASingleCustomerFinishesTheLevelWithoutScore) {
    Open(1, 40);
    stand.MoveTo(kGreenAt);
    Seconds(2.3f);
    EXPECT_TRUE(Won());
    EXPECT_EQ(score, 0);
    for (int frame = 0; frame < 5 * kFramesPerSecond && result == Result::Running; ++frame) {
        Frame();
    }
    EXPECT_EQ(result, Result::Won);
}

}  // namespace
}  // namespace minigametest
