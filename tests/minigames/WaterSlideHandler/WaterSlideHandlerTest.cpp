// WaterSlideHandler in the real level flow: the player wins every layout, nobody loses, the progress bar
// counts locked tiles, the layout follows the level index, and the pictures of a run.

#include <gtest/gtest.h>

#include "art/Effects.h"
#include "core/InputEventHandler.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Scope.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/PictureShooter.h"
#include "minigames/WaterSlideHandler/PipeCellBehaviour.h"
#include "minigames/WaterSlideHandler/WaterPipeLevelBehaviour.h"
#include "minigames/WaterSlideHandler/WaterPipeMinigameManager.h"
#include "minigames/WaterSlideHandler/WaterSlideHandler.h"

namespace minigametest {
namespace {

namespace slide = MiniGames::WaterSlideHandler_Minigame;
using namespace slide::WaterSlideHandlerScripts;

const GameUnderTest kGame{MiniGameTypes::WaterSliderHandler, "AJ", slide::kVariantCount, &slide::MiniGameTemplate};
const char* const kPlayer = "WaterSliderHandler";

class WaterSlideFlow : public MiniGameFlow {
protected:
    WaterPipeMinigameManager* Game() const {
        return dynamic_cast<WaterPipeMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
    }
    void Start() {
        Build(kGame);
        WaitForTheGame();
        Frames(5);
        ASSERT_NE(Game(), nullptr);
    }
    // A press on the tile, as the pointer events deliver it, then the turn's time.
    void Tap(PipeCellBehaviour& tile) {
        auto* handler = tile.GetObject().Get<MiniGameSystem::InputEventHandler>();
        jv::PointerEvent down;
        down.pointerId = 0;
        handler->OnPointerDown(down);
        jv::PointerEvent up = down;
        handler->OnPointerUp(up);
        Frames(30);
    }
};

TEST_F(WaterSlideFlow, APersonWinsEveryLayoutOnEverySeed) {
    WinEveryVariantOnSeeds(kGame, kPlayer, 90.0, true);
}

TEST_F(WaterSlideFlow, UntouchedTheSlideWaitsAndIsNeverLost) {
    Build(kGame);
    EXPECT_EQ(PlayLevel(kPlayer, playtest::Goal::Idle, 30.0), Result::Running);
    EXPECT_FALSE(Game()->isLevelCompleted);
    EXPECT_TRUE(Game()->GetObject().Find("Canvas/TapPrompt")->ActiveSelf());
}

TEST_F(WaterSlideFlow, TheBarMovesOnlyWhenATileLocks) {
    Start();
    WaterPipeLevelBehaviour& level = *Game()->CurrentLevel();
    PipeCellBehaviour& tile = *level.ShuffledPipes()[0];
    const float start = bar->Fill();
    int taps = 0;
    while (!tile.IsAngleCorrect && taps < 4) {
        EXPECT_FLOAT_EQ(bar->Fill(), start) << "after " << taps << " taps";
        Tap(tile);
        ++taps;
    }
    ASSERT_TRUE(tile.IsAngleCorrect);
    Frames(30);
    EXPECT_GT(bar->Fill(), start);
    EXPECT_FALSE(Game()->GetObject().Find("Canvas/TapPrompt")->ActiveSelf()) << "the prompt leaves once play began";
}

TEST_F(WaterSlideFlow, TheLevelIndexPicksTheLayoutModuloTheirCount) {
    Start();
    Game()->InitializeMiniGame(5);
    EXPECT_EQ(Game()->CurrentLevel()->GetObject().Name(), "Slide 3");
    EXPECT_TRUE(Game()->CurrentLevel()->GetObject().ActiveSelf());
}

// Once the slide is whole the water runs with foam on it: a pause holds the foam where it is, and a restart
// while the water runs gives a fresh, dry slide that is won again.
TEST_F(WaterSlideFlow, HoldsUpUnderAPauseAndARestartWhileTheWaterRuns) {
    Start();
    auto player = playtest::FindPlayer(kPlayer)->make(playtest::Goal::Win, 0);
    constexpr double kMostSeconds = 60.0;
    for (double t = 0.0; t < kMostSeconds && !Game()->isLevelCompleted; t += 1.0 / 60.0) {
        player->Play(playtest::PlayerView(*scene, seconds), *finger);
        finger->Update(static_cast<float>(seconds), static_cast<float>(1.0 / 60.0));
        Frame();
    }
    ASSERT_TRUE(Game()->isLevelCompleted);
    Seconds(1.0);
    const jv::Object& foam = Game()->GetObject().Find("Foam")->Child(0);
    ASSERT_TRUE(foam.ActiveSelf()) << "foam runs on the water";

    const jv::ScopeId scope = Game()->GetObject().Scope();
    jv::Scopes::SetPaused(scope, true);
    const jv::vec3 held = foam.Position();
    Seconds(1.0);
    EXPECT_EQ(foam.Position(), held);
    jv::Scopes::SetPaused(scope, false);
    Frames(2);
    EXPECT_NE(foam.Position(), held);

    levels->OnRestartLevelClicked();
    Frames(10);
    ASSERT_NE(Game(), nullptr);
    EXPECT_FALSE(Game()->isLevelCompleted);
    EXPECT_FALSE(Game()->GetObject().Find("Fixed/Inlet/Water")->ActiveSelf()) << "the new slide starts dry";
    EXPECT_EQ(PlayLevel(kPlayer, playtest::Goal::Win, 60.0), Result::Won);
    EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

TEST_F(WaterSlideFlow, StartPlayAndEndPictures) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    // The water and the splash are particle effects, drawn as the application adds them.
    jv::SceneDrawer::AddContributor([](jv::RenderFrame& frame) { art::AppendEffects(frame); });
    Build(kGame);
    ShootRun(shooter, kPlayer, playtest::Goal::Win,
             {{0.1, "waterslide-start", true},
              {3.0, "waterslide-play"},
              {8.0, "waterslide-slide", true},
              {9.6, "waterslide-splash"},
              {60.0, "waterslide-won"}});
    jv::SceneDrawer::ClearContributors();
}

}  // namespace
}  // namespace minigametest
