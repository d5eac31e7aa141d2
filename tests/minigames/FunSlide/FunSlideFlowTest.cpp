// FunSlide in the real level flow: the player wins every race, careless riding loses it, and a player
// who never touches leaves the sliders standing.

#include <gtest/gtest.h>

#include "minigames/FunSlide/FunSlide.h"
#include "minigames/FunSlide/FunSlideLevelManager.h"
#include "minigames/FunSlide/FunSlideMinigameManager.h"
#include "minigames/FunSlide/FunSlidePlayerBase.h"
#include "minigames/MiniGameFlow.h"

namespace minigametest {
namespace {

namespace slide = MiniGames::FunSlide_Minigame;
using namespace slide::FunSlideScripts;

const GameUnderTest kFunSlide{MiniGameTypes::FunSlide, "AA", slide::kVariantCount, &slide::MiniGameTemplate};

class FunSlideFlow : public MiniGameFlow {};

TEST_F(FunSlideFlow, APersonWinsEveryRace) {
    Build(kFunSlide);
    // A race that isn't won ends the whole test through ASSERT_EQ, since its playing time would
    // mean nothing.
    for (int variant = 0; variant < kFunSlide.variants; ++variant) {
        SCOPED_TRACE(variant);
        ASSERT_EQ(PlayLevel("FunSlide", playtest::Goal::Win, 60.0), Result::Won);
        const double played = seconds - levelStart;
        std::printf("variant %d won in %.1f s\n", variant, played);
        // Only the first race is held to the 10 to 45 second window: won in 9 seconds it fails,
        // while a later race won that quickly passes.
        if (variant == 0) {
            EXPECT_GE(played, 10.0);
            EXPECT_LE(played, 45.0);
        }
        EXPECT_FLOAT_EQ(bar->Fill(), 0.0f);  // the bar never moves
        NextLevel();
    }
    EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

TEST_F(FunSlideFlow, RidingWithoutSteeringLosesEveryRace) {
    Build(kFunSlide);
    for (int variant = 0; variant < kFunSlide.variants; ++variant) {
        SCOPED_TRACE(variant);
        // Only Lost will do, so a race still Running when play stops fails too. EXPECT_EQ lets the
        // remaining variants run after a failure.
        EXPECT_EQ(PlayLevel("FunSlide", playtest::Goal::Lose, 60.0), Result::Lost);
        NextLevel();
    }
}

TEST_F(FunSlideFlow, BeforeTheFirstTouchNothingMoves) {
    Build(kFunSlide);
    EXPECT_EQ(PlayLevel("FunSlide", playtest::Goal::Idle, 5.0), Result::Running);
    auto* game = dynamic_cast<FunSlideMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->CurrentLevel()->Started());
    // Players() holds the rivals as well as the player, so this also proves that no rival sets off
    // before the first touch.
    for (FunSlidePlayerBase* slider : game->CurrentLevel()->Players()) {
        // Progress down the slide is along z and lanes differ in x, so only z is compared.
        // FLOAT_EQ against zero leaves practically no tolerance: a creep of 0.001 fails.
        EXPECT_FLOAT_EQ(slider->GetObject().Position().z, 0.0f);
        EXPECT_FLOAT_EQ(slider->MoveSpeed(), 0.0f);
    }
}

}  // namespace
}  // namespace minigametest
