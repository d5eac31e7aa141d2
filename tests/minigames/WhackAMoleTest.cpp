// WhacAMole in the real level flow: a person wins every variant and careless play loses it; the rules at
// their edges (the countdown waits for the coin, hits in one frame, the winning hit, a hit after the time).

#include <gtest/gtest.h>

#include "components/CountdownTimerBehaviour.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/Pictures.h"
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

class WhacAMoleFlow : public MiniGameFlow {};

TEST_F(WhacAMoleFlow, APersonWinsEveryVariant) {
    Build(kWhacAMole);
    for (int variant = 0; variant < kWhacAMole.variants; ++variant) {
        SCOPED_TRACE(variant);
        ASSERT_EQ(PlayLevel("WhacAMole", playtest::Goal::Win, 60.0), Result::Won);
        std::printf("variant %d won in %.1f s\n", variant, seconds - levelStart);
        EXPECT_NEAR(bar->Fill(), 1.0f, 1e-3f);
        NextLevel();
    }
    EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

TEST_F(WhacAMoleFlow, WatchingTheMolesLosesEveryVariantWhenTheTimeRunsOut) {
    Build(kWhacAMole);
    for (int variant = 0; variant < kWhacAMole.variants; ++variant) {
        SCOPED_TRACE(variant);
        const double start = seconds;
        EXPECT_EQ(PlayLevel("WhacAMole", playtest::Goal::Lose, 60.0), Result::Lost);
        EXPECT_GT(seconds - start, WhacAMoleLevelManager::kPlaySeconds);
        NextLevel();
    }
}

// The rules, driven on the first variant's level; touches go to the moles as the pointer system sends them.
class WhacAMoleRules : public MiniGameFlow {
protected:
    void SetUp() override {
        Build(kWhacAMole);
        for (int frame = 0; frame < 120 && !MiniGameSystemManager::CurrentMiniGameManager(); ++frame) {
            Frame();
        }
        game = dynamic_cast<WhacAMoleMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
        ASSERT_NE(game, nullptr);
        level = game->CurrentLevel();
        countdown = scene->FindFirst<UseReadyComponents::CountdownTimerBehaviour>();
        hits = level->GetObject().Find("Counters/Hits/Amount")->Get<jv::Text>();
    }

    // Taps the screen, then waits for the coin to go in.
    void InsertTheCoin() {
        finger->Tap({540.0f, 1000.0f});
        for (int frame = 0; frame < 120 && !countdown->IsRunning(); ++frame) {
            finger->Update(static_cast<float>(seconds), 1.0f / 60.0f);
            Frame();
        }
    }

    void Seconds(double span) { Frames(static_cast<int>(span * 60.0 + 0.5)); }

    // Brings a mole up now, past its rise.
    WhacAMole_MoleBehaviour& Up(int index) {
        WhacAMole_MoleBehaviour& mole = *level->Moles()[static_cast<std::size_t>(index)];
        mole.SetStatus(Status::ShowedUp);
        Seconds(WhacAMole_MoleBehaviour::kRiseSeconds + 0.02);
        return mole;
    }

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
    EXPECT_FLOAT_EQ(countdown->RemainingTime(), WhacAMoleLevelManager::kPlaySeconds);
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
    EXPECT_EQ(level->CurrentCount(), 2);
    EXPECT_EQ(hits->text, "2/" + std::to_string(level->TargetHitCount()));
    EXPECT_EQ(hammer->GetObject().Position(), first.GetHammerPos());
    Seconds(WhacAMoleHammerBehaviour::kNextStrikeSeconds + 0.02);
    EXPECT_EQ(hammer->GetObject().Position(), second.GetHammerPos());
    EXPECT_EQ(second.GetStatus(), Status::Hidden);
}

TEST_F(WhacAMoleRules, TheWinningHitDropsEveryMoleAndNoneComesUpAgain) {
    InsertTheCoin();
    const int target = level->TargetHitCount();
    for (int hit = 0; hit < target - 1; ++hit) {
        Hit(Up(hit % 2));
        Seconds(0.5);
    }
    Up(2);
    WhacAMole_MoleBehaviour& last = Up(3);
    Hit(last);
    EXPECT_TRUE(level->IsFinished());
    EXPECT_EQ(MolesUp(), 0);
    Seconds(WhacAMoleMinigameManager::kWinDelaySeconds - 0.2);  // the level stands until the finish
    EXPECT_EQ(MolesUp(), 0);
    EXPECT_EQ(level->CurrentCount(), target);
}

TEST_F(WhacAMoleRules, AHitAfterTheTimeIsUpChangesNothing) {
    InsertTheCoin();
    WhacAMole_MoleBehaviour& mole = Up(0);
    level->TimesUp();
    ASSERT_TRUE(level->IsFinished());
    Hit(mole);
    EXPECT_EQ(level->CurrentCount(), 0);
    Seconds(3.0);
    EXPECT_EQ(MolesUp(), 0);
}

class WhacAMolePictures : public WhacAMoleFlow {};

TEST_F(WhacAMolePictures, StartPlayAndBothEnds) {
    if (!Pictures::Folder()) {
        GTEST_SKIP() << "JV_PICTURES is not set";
    }
    Pictures pictures;
    std::string error;
    ASSERT_TRUE(pictures.Open(error)) << error;
    Build(kWhacAMole);
    Frames(30);
    pictures.Shot("whacamole-start");
    pictures.Shot("whacamole-start-9x21", kTall);
    pictures.Shot("whacamole-start-3x4", kWide);
    for (playtest::Goal goal : {playtest::Goal::Win, playtest::Goal::Lose}) {
        const std::string prefix = goal == playtest::Goal::Win ? "whacamole-win" : "whacamole-lose";
        auto player = playtest::FindPlayer("WhacAMole")->make(goal, 0);
        result = Result::Running;
        int shots = 0;
        for (int frame = 1; frame < 60 * 45 && result == Result::Running; ++frame) {
            if (popups[PopupTypes::SecondChanceRetryPopup]->GetObject().ActiveSelf()) {
                pictures.Shot(prefix + "-end");
                DeclineSecondChance();
            }
            player->Play(playtest::PlayerView(*scene, seconds), *finger);
            finger->Update(static_cast<float>(seconds), 1.0f / 60.0f);
            Frame();
            if (frame % 150 == 0 && shots < 4) {
                pictures.Shot(prefix + "-play-" + std::to_string(++shots));
            }
        }
        if (result == Result::Won) {
            Frames(12);
            pictures.Shot(prefix + "-end");
        }
        NextLevel();
        Frames(30);
    }
}

}  // namespace
}  // namespace minigametest
