#include <gtest/gtest.h>

#include "art/widgets/Widgets.h"
#include "core/GameDataManager.h"
#include "engine/base/Screen.h"
#include "engine/ui/RectTransform.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/SledgeHammer/SledgeHammer.h"
#include "minigames/SledgeHammer/SledgeHammerAccuracyIndicator.h"
#include "minigames/SledgeHammer/SledgeHammerLevelManager.h"
#include "minigames/SledgeHammer/SledgeHammerMachineBehaviour.h"
#include "minigames/SledgeHammer/SledgeHammerMinigameManager.h"
#include "minigames/SledgeHammer/SledgeHammerPlayerBehaviour.h"

namespace minigametest {
namespace {

namespace hammer = MiniGames::SledgeHammer_Minigame;
using hammer::SledgeHammerScripts::SledgeHammerAccuracyIndicator;
using hammer::SledgeHammerScripts::SledgeHammerLevelManager;
using hammer::SledgeHammerScripts::SledgeHammerMinigameManager;

const GameUnderTest kSledgeHammer{MiniGameTypes::SledgeHammer, "J", hammer::kVariantCount, &hammer::MiniGameTemplate};
constexpr int kEndGameScore = 150;
constexpr int kBellScore = 100;

class SledgeHammerFlow : public MiniGameFlow {
protected:
    SledgeHammerMinigameManager* Game() const {
        return dynamic_cast<SledgeHammerMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
    }
    SledgeHammerLevelManager* Level() const { return Game() ? Game()->CurrentLevel() : nullptr; }

    // Counts the scores from now on, noting whether each came after the finish had begun.
    void CountScores() {
        MiniGameSystemManager::MiniGameScored.Subscribe(*game_, [this](int32_t amount, const auto&) {
            scored += amount;
            if (Game() && Game()->IsFinished() && amount == kBellScore) {
                bellAfterFinish = true;
            }
        });
    }

    void RunFrames(double secondsToRun) {
        const double end = seconds + secondsToRun;
        while (seconds < end) {
            finger->Update(static_cast<float>(seconds), 1.0f / 60.0f);
            Frame();
        }
    }

    int scored = 0;
    bool bellAfterFinish = false;
};

TEST(SledgeHammerAccuracy, OneInTheMiddleZeroAtEitherEnd) {
    const std::pair<float, float> cases[] = {{0.0f, 1.0f}, {-330.0f, 0.0f}, {330.0f, 0.0f}, {165.0f, 0.5f}};
    for (const auto& [position, accuracy] : cases) {
        EXPECT_NEAR(SledgeHammerAccuracyIndicator::Accuracy(position, -330.0f, 330.0f), accuracy, 1e-6f) << position;
    }
}

TEST_F(SledgeHammerFlow, APersonWinsEveryVariantOnEverySeed) {
    WinEveryVariantOnSeeds(kSledgeHammer, "SledgeHammer", 60.0);
}

// Good timing and a full bar ring the bell; its 100 comes after the finish has begun and still counts.
TEST_F(SledgeHammerFlow, RingingTheBellAddsAHundredThatArrivesAfterTheFinish) {
    Build(kSledgeHammer);
    CountScores();
    ASSERT_EQ(PlayLevel("SledgeHammer", playtest::Goal::Win, 60.0), Result::Won);
    EXPECT_GE(scored, kEndGameScore + kBellScore);
    EXPECT_TRUE(bellAfterFinish);
    EXPECT_EQ(LevelManager::Session().Score(), scored);
}

// Careless play still wins, without the bell; the progress bar follows the best fill and never goes back.
TEST_F(SledgeHammerFlow, CarelessPlayStillWinsButRingsNothing) {
    Build(kSledgeHammer);
    CountScores();
    auto player = playtest::FindPlayer("SledgeHammer")->make(playtest::Goal::Lose, 0);
    float lastFill = 0.0f;
    bool wentBack = false;
    float strike = -1.0f;
    while (result == Result::Running && seconds < 60.0) {
        if (Level()) {
            strike = Level()->StrikeScore();
        }
        if (Game() && !Game()->IsFinished()) {  // the bar hides and empties once the level ends
            wentBack = wentBack || bar->Fill() < lastFill - 1e-4f;
            lastFill = bar->Fill();
        }
        player->Play(playtest::PlayerView(*scene, seconds), *finger);
        finger->Update(static_cast<float>(seconds), 1.0f / 60.0f);
        Frame();
    }
    EXPECT_EQ(result, Result::Won);
    EXPECT_FALSE(wentBack);
    EXPECT_GE(strike, 0.0f);
    EXPECT_LT(strike, hammer::SledgeHammerScripts::SledgeHammerMachineBehaviour::kBellFrom);
    EXPECT_EQ(scored, kEndGameScore);
}

TEST_F(SledgeHammerFlow, IdleWaitsForTheFirstTap) {
    Build(kSledgeHammer);
    EXPECT_EQ(PlayLevel("SledgeHammer", playtest::Goal::Idle, 30.0), Result::Running);
    ASSERT_NE(Level(), nullptr);
    EXPECT_LT(Level()->StrikeScore(), 0.0f);
}

// Taps while the cross is still coming in count for nothing; with no power taps the countdown ends the
// phase after 10 s and the strike uses only the timing, at most half the column.
TEST_F(SledgeHammerFlow, EarlyTapsAreIgnoredAndTheCountdownEndsAnUntappedPowerPhase) {
    Build(kSledgeHammer);
    PlayLevel("SledgeHammer", playtest::Goal::Idle, 1.0);
    ASSERT_NE(Level(), nullptr);
    finger->Tap({540.0f, 1000.0f});  // starts the swing
    RunFrames(0.2);
    finger->Tap({540.0f, 1000.0f});  // the cross is still entering
    RunFrames(0.6);
    auto* cross = playtest::PlayerView(*scene, seconds).Find("AccuracyRoot")->Get<SledgeHammerAccuracyIndicator>();
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->State(), SledgeHammerAccuracyIndicator::AccuracyState::AccuracyX);
    EXPECT_TRUE(cross->IsEnabled());
    finger->Tap({540.0f, 1000.0f});
    RunFrames(0.5);
    finger->Tap({540.0f, 1000.0f});
    RunFrames(9.0);
    EXPECT_LT(Level()->StrikeScore(), 0.0f);  // the countdown is still running
    RunFrames(3.0);
    ASSERT_GE(Level()->StrikeScore(), 0.0f);
    EXPECT_LE(Level()->StrikeScore(), cross->TotalAccuracy() * 0.5f + 0.01f);
    EXPECT_LE(Level()->Machine().WeightTravel(), 0.51f);
    EXPECT_EQ(PlayLevel("SledgeHammer", playtest::Goal::Idle, 10.0), Result::Won);
}

// The timing cross, both its tracks and both sweeping fists, stays whole on screen between the panel at
// the top and the banner at the bottom at every screen shape, from its entry to its exit, at every step
// of both sweeps.
TEST_F(SledgeHammerFlow, TheTimingCrossClearsThePanelAndTheBannerAtEveryScreenShape) {
    constexpr glm::ivec2 kShapes[] = {{450, 1050}, {540, 960}, {720, 960}};  // 9:21, 9:16, 3:4
    constexpr double kSweepSeconds = 2.5;                                    // longer than one sweep there and back
    struct PortraitAfterwards {
        ~PortraitAfterwards() { jv::Screen::SetWindowSize({1080, 1920}); }
    } portrait;
    for (const glm::ivec2 shape : kShapes) {
        SCOPED_TRACE(::testing::PrintToString(shape.x) + "x" + ::testing::PrintToString(shape.y));
        jv::Screen::SetWindowSize(shape);
        Build(kSledgeHammer);
        PlayLevel("SledgeHammer", playtest::Goal::Idle, 1.0);
        ASSERT_NE(Level(), nullptr);
        const jv::Object* cross = playtest::PlayerView(*scene, seconds).Find("AccuracyRoot");
        ASSERT_NE(cross, nullptr);
        const jv::UiRect room{{0.0f, art::kBannerHeight},
                              {jv::Screen::Width(), jv::Screen::Height() - art::kPanelHeight}};
        int checked = 0;
        bool clear = true;
        const auto checkInRoom = [&] {
            for (const char* piece : {"Accuracy/TrackX", "Accuracy/TrackY", "Accuracy/MarkerX", "Accuracy/MarkerY"}) {
                const jv::Object* part = cross->Find(piece);
                if (!part || !part->ActiveInHierarchy()) {
                    continue;
                }
                const jv::UiRect rect = part->Get<jv::RectTransform>()->ScreenRect();
                ++checked;
                if (rect.Intersect(room).Size() != rect.Size()) {
                    ADD_FAILURE() << piece << " reaches out of the room at " << seconds << " s: " << rect.min.x << ","
                                  << rect.min.y << " to " << rect.max.x << "," << rect.max.y;
                    clear = false;
                }
            }
        };
        const auto runChecking = [&](double span) {
            const double end = seconds + span;
            while (seconds < end && clear) {
                finger->Update(static_cast<float>(seconds), 1.0f / 60.0f);
                Frame();
                checkInRoom();
            }
        };
        finger->Tap({540.0f, 1000.0f});  // the swing starts and the cross comes in
        runChecking(kSweepSeconds);
        finger->Tap({540.0f, 1000.0f});  // the horizontal fist stops, the vertical one sweeps
        runChecking(kSweepSeconds);
        auto* indicator = cross->Get<SledgeHammerAccuracyIndicator>();
        EXPECT_EQ(indicator->State(), SledgeHammerAccuracyIndicator::AccuracyState::AccuracyY);
        finger->Tap({540.0f, 1000.0f});  // and the cross leaves
        runChecking(0.5);
        EXPECT_FALSE(indicator->IsEnabled());
        EXPECT_GT(checked, 4 * 60);
        TearDown();
    }
}

TEST_F(SledgeHammerFlow, TheSelectedHammerIsShownAndFollowsTheSelection) {
    Build(kSledgeHammer);
    PlayLevel("SledgeHammer", playtest::Goal::Idle, 1.0);
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->Player().ShownHammer(), 0);
    GameDataManager::SetRewardedItemData(MiniGameTypes::SledgeHammer, 0, ItemStatus::Unlock);
    GameDataManager::SetRewardedItemData(MiniGameTypes::SledgeHammer, 1, ItemStatus::Selected);
    Frames(2);
    EXPECT_EQ(Level()->Player().ShownHammer(), 1);
    EXPECT_EQ(Game()->RewardedObjectSprites().size(), 1u);
}

}  // namespace
}  // namespace minigametest
