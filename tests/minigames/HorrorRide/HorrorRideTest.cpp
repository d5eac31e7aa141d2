#include <gtest/gtest.h>

#include <functional>

#include "art/Effects.h"
#include "components/GenericInputHandler.h"
#include "engine/animation/SplineFollower.h"
#include "minigames/HorrorRide/HorrorRide.h"
#include "minigames/HorrorRide/HorrorRideGuestBehaviour.h"
#include "minigames/HorrorRide/HorrorRideLevelManager.h"
#include "minigames/HorrorRide/HorrorRideMinigameManager.h"
#include "minigames/HorrorRide/HorrorRideScareItemBehaviour.h"
#include "minigames/HorrorRide/HorrorRideSwipeArrowBehaviour.h"
#include "minigames/HorrorRide/HorrorRideUIBarBehaviour.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/PictureShooter.h"

namespace minigametest {
namespace {

namespace horror = MiniGames::HorrorRide_Minigame;
using horror::HorrorRideScripts::HorrorRideLevelManager;
using horror::HorrorRideScripts::HorrorRideMinigameManager;
using horror::HorrorRideScripts::HorrorRideSwipeArrowBehaviour;
using horror::HorrorRideScripts::HorrorRideUIBarBehaviour;
using horror::HorrorRideScripts::SwipeDirection;

const GameUnderTest kHorrorRide{MiniGameTypes::HorrorRide, "AG", horror::kVariantCount, &horror::MiniGameTemplate};

constexpr int kVariantWithTutorial = 0;
constexpr int kVariantWithoutTutorial = 1;

class HorrorRideFlow : public MiniGameFlow {
protected:
    HorrorRideMinigameManager& Game() {
        auto* game = dynamic_cast<HorrorRideMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
        EXPECT_NE(game, nullptr);
        return *game;
    }
    HorrorRideLevelManager& Level() { return *Game().CurrentLevel(); }
    HorrorRideUIBarBehaviour& FearBar() { return *Game().FearBar(); }
    GenericInputHandler& Input() { return *Game().MiniGameCanvas()->Find("TouchArea")->Get<GenericInputHandler>(); }
    float Fraction() { return Level().GuestBehaviour()->Follower()->Fraction(); }

    // Builds the game at `variant` and waits until the level runs.
    void BuildAt(int variant) {
        Build(kHorrorRide);
        for (int i = 0; i < variant; ++i) {
            levels->LoadNextLevel();
            Frames(3);
        }
        Frames(5);
    }
    // One drag event on the touch area, as the event system would send it.
    void Drag(jv::vec2 delta) {
        jv::PointerEvent event{.delta = delta, .dragging = true};
        Input().OnDrag.Raise(event);
    }
};

TEST_F(HorrorRideFlow, APersonWinsEveryVariantOnSeveralSeeds) {
    WinEveryVariantOnSeeds(kHorrorRide, "HorrorRide", 90.0);
}

TEST_F(HorrorRideFlow, SwipingTheWrongWayLosesEveryVariant) {
    Build(kHorrorRide);
    for (int variant = 0; variant < kHorrorRide.variants; ++variant) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(PlayLevel("HorrorRide", playtest::Goal::Lose, 90.0), Result::Lost);
        NextLevel();
    }
}

// The tutorial arrow waits without a time limit and takes no wrong swipe; the ride starts at the right one.
TEST_F(HorrorRideFlow, TheTutorialArrowWaitsForTheRightSwipe) {
    BuildAt(kVariantWithTutorial);
    Seconds(1.2);
    HorrorRideSwipeArrowBehaviour* tutorial = Level().TutorialArrow();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->IsCorrectTime());
    Drag({0.0f, -20.0f});
    Drag({20.0f, 0.0f});
    Seconds(5.0);
    EXPECT_TRUE(tutorial->IsEnabled());
    EXPECT_FLOAT_EQ(Fraction(), 0.0f);
    EXPECT_FLOAT_EQ(FearBar().Percentage(), 0.5f);
    Drag({0.0f, 20.0f});
    EXPECT_FALSE(tutorial->IsEnabled());
    Seconds(1.0);
    EXPECT_GT(Fraction(), 0.0f);
}

TEST_F(HorrorRideFlow, IdleNeverStartsTheRideWithATutorial) {
    Build(kHorrorRide);
    EXPECT_EQ(PlayLevel("HorrorRide", playtest::Goal::Idle, 20.0), Result::Running);
    EXPECT_FLOAT_EQ(Fraction(), 0.0f);
}

// A swipe is one drag event: 5 px along an axis with less than 2.5 px across it.
TEST(HorrorRideSwipe, OneDragEventIsClassifiedByItsDelta) {
    struct Case {
        jv::vec2 delta;
        bool counts;
        SwipeDirection direction;
    };
    const Case cases[] = {
        {{5.0f, 0.0f}, true, SwipeDirection::Right},
        {{5.0f, 2.4f}, true, SwipeDirection::Right},
        {{-5.0f, -2.4f}, true, SwipeDirection::Left},
        {{0.0f, -5.0f}, true, SwipeDirection::Downward},
        {{2.4f, 30.0f}, true, SwipeDirection::Upward},
        {{4.9f, 0.0f}, false, {}},
        {{5.0f, 2.5f}, false, {}},
        {{2.5f, 5.0f}, false, {}},
        {{30.0f, 30.0f}, false, {}},
        {{0.0f, 0.0f}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.delta.x << ", " << c.delta.y);
        SwipeDirection direction{};
        EXPECT_EQ(HorrorRideSwipeArrowBehaviour::Classify(c.delta, direction), c.counts);
        if (c.counts) {
            EXPECT_EQ(direction, c.direction);
        }
    }
}

// An arrow takes no swipe while it slides in; a swipe once it is ready answers it, and its later time-out
// finds it answered: the scare works.
TEST_F(HorrorRideFlow, AnArrowIsAnsweredOnlyOnceItHasArrived) {
    BuildAt(kVariantWithoutTutorial);
    HorrorRideSwipeArrowBehaviour& arrow = *Level().Arrows()[0];
    while (!jv::Tweens::IsTweening(arrow.GetObject()) && seconds < 30.0) {
        Frame();  // until the track brings it in
    }
    Seconds(0.5);
    Drag({-20.0f, 0.0f});  // the first arrow points left
    EXPECT_FALSE(arrow.IsCorrectTime());
    Seconds(0.6);
    ASSERT_TRUE(arrow.IsEnabled());
    Drag({-20.0f, 0.0f});
    EXPECT_FALSE(arrow.IsEnabled());
    const int scaresBefore = Level().CurrentArrowIndex();
    while (Level().CurrentArrowIndex() == scaresBefore && seconds < 60.0) {
        Frame();
    }
    Seconds(0.3);
    EXPECT_FLOAT_EQ(FearBar().Percentage(), 0.55f);
}

// Without an answer (or with no arrow shown at all) a scare fails; the bar falls by 0.1 each time, and the
// level is lost only when the bar's move that takes it below 0.05 has ended.
TEST_F(HorrorRideFlow, UnansweredScaresBoreTheGuestsUntilTheRideStops) {
    BuildAt(kVariantWithoutTutorial);
    Level().GuestBehaviour()->StopRide();  // the track's points stay out of it
    bool failed = false;
    FearBar().OnFail.Subscribe(Level(), [&failed] { failed = true; });
    for (int i = 0; i < 4; ++i) {
        Level().OnScaryItemReached();
    }
    Seconds(0.3);
    EXPECT_NEAR(FearBar().Percentage(), 0.1f, 1e-6f);
    EXPECT_FALSE(failed);
    Level().OnScaryItemReached();
    EXPECT_NEAR(FearBar().Percentage(), 0.0f, 1e-6f);
    Frames(6);  // inside the 0.2 s move
    EXPECT_FALSE(failed);
    Seconds(0.2);
    EXPECT_TRUE(failed);
    for (HorrorRideSwipeArrowBehaviour* arrow : Level().Arrows()) {
        EXPECT_FALSE(arrow->IsEnabled());
    }
}

TEST_F(HorrorRideFlow, TwoRightScaresRaiseTheBarToSixTenths) {
    BuildAt(kVariantWithoutTutorial);
    Level().GuestBehaviour()->StopRide();  // the track's points stay out of it
    for (int i = 0; i < 2; ++i) {
        Level().GetNextArrowReady();
        Seconds(1.1);
        const SwipeDirection way = Level().Arrows()[static_cast<std::size_t>(i)]->Direction();
        const jv::vec2 deltas[] = {{0.0f, 20.0f}, {0.0f, -20.0f}, {20.0f, 0.0f}, {-20.0f, 0.0f}};
        Drag(deltas[static_cast<int>(way)]);
        Level().OnScaryItemReached();
    }
    Seconds(0.3);
    EXPECT_FLOAT_EQ(FearBar().Percentage(), 0.6f);
}

// The fear is summed in 32-bit floats: this run ends a hair above 0.05 in floats (below it in doubles),
// so the ride goes on.
TEST_F(HorrorRideFlow, TheFearIsSummedInFloats) {
    BuildAt(kVariantWithoutTutorial);
    const float changes[] = {-0.1f, 0.05f, -0.1f, -0.1f, -0.1f, -0.1f};
    for (float change : changes) {
        FearBar().UpdateBarStatus(change);
        Seconds(0.3);
    }
    EXPECT_GE(FearBar().Percentage(), HorrorRideUIBarBehaviour::kFailBelow);
    EXPECT_TRUE(Level().GuestBehaviour()->IsRiding());
}

// The progress bar's one stage is full at 0.56 of the track, and the level is won only at its end.
TEST_F(HorrorRideFlow, TheProgressBarIsFullAtFiftySixPercent) {
    BuildAt(kVariantWithoutTutorial);
    Level().GuestBehaviour()->StopRide();
    jv::SplineFollower& follower = *Level().GuestBehaviour()->Follower();
    follower.SetFraction(0.55f);
    Seconds(1.0);
    EXPECT_LT(bar->GetObject().Find("Fill")->Get<jv::Image>()->fillAmount, 0.999f);
    follower.SetFraction(0.57f);
    Seconds(1.0);
    EXPECT_NEAR(bar->GetObject().Find("Fill")->Get<jv::Image>()->fillAmount, 1.0f, 1e-3f);
    EXPECT_EQ(result, Result::Running);
}

// A pause holds the car and an arrow's ready time; after a restart in mid-ride a new car starts over with
// a full half of fear, and the player still wins.
TEST_F(HorrorRideFlow, HoldsUpUnderPauseAndRestart) {
    BuildAt(kVariantWithoutTutorial);
    HorrorRideSwipeArrowBehaviour& arrow = *Level().Arrows()[0];
    while (!arrow.IsCorrectTime() && seconds < 30.0) {
        Frame();
    }
    const jv::ScopeId scope = Game().GetObject().Scope();
    jv::Scopes::SetPaused(scope, true);
    const float fraction = Fraction();
    Seconds(5.0);
    EXPECT_EQ(Fraction(), fraction);
    EXPECT_TRUE(arrow.IsEnabled());
    jv::Scopes::SetPaused(scope, false);
    Level().OnScaryItemReached();  // a scare without a right swipe
    Game().RestartMiniGame();
    Frames(10);
    EXPECT_FLOAT_EQ(FearBar().Percentage(), 0.5f);
    EXPECT_LT(Fraction(), fraction);
    EXPECT_EQ(PlayLevel("HorrorRide", playtest::Goal::Win, 90.0), Result::Won);
}

// Pictures of the first variant while its player wins: the tutorial, an arrow, a scare that works, and the
// finish. They are for looking at; the test checks only that they were drawn.
TEST_F(HorrorRideFlow, PicturesOfTheStartPlayAndEnd) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    // The game adds the particle effects to each frame as the application does.
    jv::SceneDrawer::AddContributor([](jv::RenderFrame& frame) { art::AppendEffects(frame); });
    Build(kHorrorRide);
    auto player = playtest::FindPlayer("HorrorRide")->make(playtest::Goal::Win, 0);
    const auto playUntil = [&](const std::function<bool()>& done) {
        while (result == Result::Running && !done()) {
            player->Play(playtest::PlayerView(*scene, seconds), *finger);
            finger->Update(static_cast<float>(seconds), static_cast<float>(1.0 / 60.0));
            Frame();
        }
    };
    const double start = seconds;
    const auto at = [&](double time) { return [&, time] { return seconds - start >= time; }; };
    playUntil(at(1.2));
    EXPECT_TRUE(shooter.Shoot("horror-start"));
    playUntil([&] { return Level().Arrows()[0]->IsCorrectTime(); });
    EXPECT_TRUE(shooter.Shoot("horror-arrow", false));
    playUntil([&] { return Level().CurrentArrowIndex() == 1; });
    const double scare = seconds;
    playUntil([&] { return seconds - scare >= 0.3; });
    EXPECT_TRUE(shooter.Shoot("horror-scare"));
    playUntil([&] { return Game().IsFinished(); });
    const double finish = seconds;
    playUntil([&] { return seconds - finish >= 0.25; });
    EXPECT_TRUE(shooter.Shoot("horror-won"));
    jv::SceneDrawer::ClearContributors();
}

}  // namespace
}  // namespace minigametest
