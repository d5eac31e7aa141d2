// GetReady in the real level flow, played by its scripted player with a person's limits, and pictures of
// the first template while it is won.

#include "core/GameDataManager.h"
#include "engine/ui/Font.h"
#include "minigames/GetReady/GetReady.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/PictureShooter.h"

namespace minigametest {
namespace {

namespace getready = MiniGames::GetReady_Minigame;

const GameUnderTest kGetReady{MiniGameTypes::GetReady, "S", 3, &getready::MiniGameTemplate};

class GetReadyFlow : public MiniGameFlow {};

TEST_F(GetReadyFlow, APersonWinsEveryTemplateOnEverySeed) {
    WinEveryVariantOnSeeds(kGetReady, "GetReady", 90.0, true);
}

TEST_F(GetReadyFlow, StoppingAfterTheFirstFindRunsOutOfTime) {
    Build(kGetReady);
    for (int variant = 0; variant < kGetReady.variants; ++variant) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(PlayLevel("GetReady", playtest::Goal::Lose, 60.0), Result::Lost);
        NextLevel();
    }
}

TEST_F(GetReadyFlow, IdleNeverStartsTheCountdown) {
    Build(kGetReady);
    EXPECT_EQ(PlayLevel("GetReady", playtest::Goal::Idle, 40.0), Result::Running);
}

// The offer of rewarded item 1 shows the travellers' template as a picture that the emoji font can draw.
TEST_F(GetReadyFlow, TheOfferShowsTheTravellers) {
    Build(kGetReady);
    PlayLevel("GetReady", playtest::Goal::Idle, 1.0);
    const MiniGameManager* game = MiniGameSystemManager::CurrentMiniGameManager();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->RewardedObjectSprites(), std::vector<std::string>{getready::kTravellersPicture});
    EXPECT_TRUE(jv::Font::Emoji()->Has(jv::DecodeUtf8(getready::kTravellersPicture).front()));
}

TEST_F(GetReadyFlow, Pictures) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kGetReady);
    ShootRun(shooter, "GetReady", playtest::Goal::Win,
             {
                 {0.1, "getready-start", true},
                 {2.2, "getready-play-1"},
                 {4.0, "getready-play-2", true},
                 {7.5, "getready-play-3"},
                 {11.0, "getready-play-4"},
                 {60.0, "getready-won", true},
             });
}

}  // namespace
}  // namespace minigametest
