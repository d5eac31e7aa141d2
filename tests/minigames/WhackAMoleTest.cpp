// WhacAMole in the real level flow: a person wins every variant and careless play loses it; the rules at
// their edges (the countdown waits for the coin, hits in one frame, the winning hit, a hit after the time).

#include <gtest/gtest.h>

#include "components/CountdownTimerBehaviour.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/WhackAMole/WhacAMoleHammerBehaviour.h"
#include "minigames/WhackAMole/WhacAMoleLevelManager.h"
#include "minigames/WhackAMole/WhacAMoleMinigameManager.h"
#include "minigames/WhackAMole/WhacAMole_MoleBehaviour.h"
#include "minigames/WhackAMole/WhackAMole.h"

namespace minigametest {
namespace {

namespace mole = MiniGames::WhacAMole_Minigame;
using namespace mole::WhacAMoleScripts;

const GameUnderTest kWhacAMole{MiniGameTypes::WhacAMole, "M", mole::kVariantCount, &mole::MiniGameTemplate};

// Adds nothing; it gives the whole-level tests a suite name of their own, apart from the rules.
class WhacAMoleFlow : public MiniGameFlow {};

TEST_F(WhacAMoleFlow, APersonWinsEveryVariantOnSeveralSeeds) {
    WinEveryVariantOnSeeds(kWhacAMole, "WhacAMole", 60.0);
}

TEST_F(WhacAMoleFlow, WatchingTheMolesLosesEveryVariantWhenTheTimeRunsOut) {
    Build(kWhacAMole);
    for (int variant = 0; variant < kWhacAMole.variants; ++variant) {
        SCOPED_TRACE(variant);
        // The clock runs on from level to level, so the length of each one is measured from its
        // own start.
        const double start = seconds;
        EXPECT_EQ(PlayLevel("WhacAMole", playtest::Goal::Lose, 60.0), Result::Lost);
        // A loss sooner than the play time would mean that something other than the countdown
        // ended the level.
        EXPECT_GT(seconds - start, WhacAMoleLevelManager::kPlaySeconds);
        NextLevel();
    }
}

// The rules, driven on the first variant's level; touches go to the moles as the pointer system sends them.
class WhacAMoleRules : public MiniGameFlow {
protected:
    // Leaves each test with a running level whose coin has not gone in. If the assertion here
    // fails, GoogleTest does not run the test body, so the bodies use the pointers without
    // checking them.
    void SetUp() override {
        Build(kWhacAMole);
        for (int frame = 0; frame < 120 && !MiniGameSystemManager::CurrentMiniGameManager(); ++frame) {
            Frame();
        }
        game = dynamic_cast<WhacAMoleMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
        ASSERT_NE(game, nullptr);
        level = game->CurrentLevel();
        countdown = scene->FindFirst<UseReadyComponents::CountdownTimerBehaviour>();
        // The counter is looked up under this level's object, so the pointer is good only while
        // this level stands.
        hits = level->GetObject().Find("Counters/Hits/Amount")->Get<jv::Text>();
    }

    // Taps the screen, then waits for the coin to go in.
    void InsertTheCoin() {
        finger->Tap({540.0f, 1000.0f});
        for (int frame = 0; frame < 120 && !countdown->IsRunning(); ++frame) {
            // The tap is only requested above; the finger has to be updated before each frame for
            // it to play out.
            finger->Update(static_cast<float>(seconds), 1.0f / 60.0f);
            Frame();
        }
    }

    // Brings a mole up now, past its rise.
    WhacAMole_MoleBehaviour& Up(int index) {
        WhacAMole_MoleBehaviour& mole = *level->Moles()[static_cast<std::size_t>(index)];
        // Sets the status directly instead of waiting for the level to choose a mole, so tests
        // decide which one is up.
        mole.SetStatus(Status::ShowedUp);
        // The small extra makes sure the rise is over despite the frame steps.
        Seconds(WhacAMole_MoleBehaviour::kRiseSeconds + 0.02);
        return mole;
    }

    // Calls the handler with no frame in between, so two calls in a row are two hits in the same
    // frame.
    static void Hit(WhacAMole_MoleBehaviour& mole) {
        jv::PointerEvent event;
        mole.OnPointerDown(event);
    }

    int MolesUp() const {
        int up = 0;
        for (const WhacAMole_MoleBehaviour* mole : level->Moles()) {
            up += mole->GetStatus() == Status::ShowedUp ? 1 : 0;
        }
        return up;
    }

    // Plain pointers to objects owned elsewhere, set again by SetUp for each test.
    WhacAMoleMinigameManager* game = nullptr;
    WhacAMoleLevelManager* level = nullptr;
    UseReadyComponents::CountdownTimerBehaviour* countdown = nullptr;
    jv::Text* hits = nullptr;
};

TEST_F(WhacAMoleRules, TheCountdownWaitsForTheCoinAndStartsWithTheFirstMole) {
    EXPECT_EQ(hits->text, "0/" + std::to_string(level->TargetHitCount()));
    Seconds(5.0);
    EXPECT_FALSE(countdown->IsRunning());
    EXPECT_EQ(MolesUp(), 0);
    InsertTheCoin();
    ASSERT_TRUE(countdown->IsRunning());
    // Still the full time, because InsertTheCoin stops waiting as soon as the countdown is seen
    // running.
    EXPECT_FLOAT_EQ(countdown->RemainingTime(), WhacAMoleLevelManager::kPlaySeconds);
    // The longest delay before a mole pops plus its rise: by then the first must be up, whatever
    // delay was drawn, and no second one.
    Seconds(WhacAMoleLevelManager::kPopMaxSeconds + WhacAMole_MoleBehaviour::kRiseSeconds);
    EXPECT_EQ(MolesUp(), 1);
}

TEST_F(WhacAMoleRules, MolesHitInOneFrameCountAtOnceAndTheHammerStrikesThemInTurn) {
    InsertTheCoin();
    WhacAMole_MoleBehaviour& first = Up(0);
    WhacAMole_MoleBehaviour& second = Up(1);
    auto* hammer = scene->FindFirst<WhacAMoleHammerBehaviour>();
    Hit(first);
    Hit(second);
    // The score counts both hits at once, although the hammer can strike only one mole at a time.
    EXPECT_EQ(level->CurrentCount(), 2);
    EXPECT_EQ(hits->text, "2/" + std::to_string(level->TargetHitCount()));
    // No frame has run since the hits, so the hammer must have moved during the first one and
    // stayed there through the second.
    EXPECT_EQ(hammer->GetObject().Position(), first.GetHammerPos());
    Seconds(WhacAMoleHammerBehaviour::kNextStrikeSeconds + 0.02);
    EXPECT_EQ(hammer->GetObject().Position(), second.GetHammerPos());
    EXPECT_EQ(second.GetStatus(), Status::Hidden);
}

TEST_F(WhacAMoleRules, TheWinningHitDropsEveryMoleAndNoneComesUpAgain) {
    InsertTheCoin();
    const int target = level->TargetHitCount();
    // Stops one short of the target and alternates between moles 0 and 1, so each has time to go
    // down before it is raised again. A target of 5 would give the hits 0, 1, 0, 1.
    for (int hit = 0; hit < target - 1; ++hit) {
        Hit(Up(hit % 2));
        Seconds(0.5);
    }
    // Raised but not hit: the winning hit on mole 3 has to drop this one as well.
    Up(2);
    WhacAMole_MoleBehaviour& last = Up(3);
    Hit(last);
    EXPECT_TRUE(level->IsFinished());
    EXPECT_EQ(MolesUp(), 0);
    // Waits until just before the finish, while the level still exists, to see that no new mole
    // pops up.
    Seconds(WhacAMoleMinigameManager::kWinDelaySeconds - 0.2);  // the level stands until the finish
    EXPECT_EQ(MolesUp(), 0);
    EXPECT_EQ(level->CurrentCount(), target);
}

TEST_F(WhacAMoleRules, AHitAfterTheTimeIsUpChangesNothing) {
    InsertTheCoin();
    WhacAMole_MoleBehaviour& mole = Up(0);
    // Ends the time by a direct call while the mole is up, so the hit lands on a finished level
    // and must not count.
    level->TimesUp();
    ASSERT_TRUE(level->IsFinished());
    Hit(mole);
    EXPECT_EQ(level->CurrentCount(), 0);
    Seconds(3.0);
    EXPECT_EQ(MolesUp(), 0);
}

// A suite of its own lets a test filter pick or leave out the pictures.
class WhacAMolePictures : public WhacAMoleFlow {};

TEST_F(WhacAMolePictures, StartPlayAndBothEnds) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kWhacAMole);
    ShootRun(shooter, "WhacAMole", playtest::Goal::Win,
             {
                 {0.5, "whacamole-start", true},
                 {2.5, "whacamole-win-play-1"},
                 {5.0, "whacamole-win-play-2", true},
                 {7.5, "whacamole-win-play-3"},
                 {60.0, "whacamole-win-end", true},
             });
    // The first run ends its level with a win, so the losing run needs the next one.
    NextLevel();
    ShootRun(shooter, "WhacAMole", playtest::Goal::Lose,
             {
                 {2.5, "whacamole-lose-play-1"},
                 {60.0, "whacamole-lose-end", true},
             });
}

}  // namespace
}  // namespace minigametest
