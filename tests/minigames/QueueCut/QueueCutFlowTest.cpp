// QueueCut in the real level flow, played by its scripted player with a person's limits.

#include <cstdio>

#include "minigames/MiniGameFlow.h"
#include "minigames/QueueCut/QueueCut.h"

namespace minigametest {
namespace {

namespace queuecut = MiniGames::QueueCut_Minigame;

const GameUnderTest kQueueCut{MiniGameTypes::QueueCut, "K", 3, &queuecut::MiniGameTemplate};

class QueueCutFlow : public MiniGameFlow {};

TEST_F(QueueCutFlow, APersonWinsEveryVariantOnEverySeed) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        Build(kQueueCut, seed);
        for (int variant = 0; variant < kQueueCut.variants; ++variant) {
            SCOPED_TRACE(variant);
            ASSERT_EQ(PlayLevel("QueueCut", playtest::Goal::Win, 90.0), Result::Won);
            const double played = seconds - levelStart;
            std::printf("seed %d variant %d won in %.1f s\n", static_cast<int>(seed), variant, played);
            if (variant == 0) {
                EXPECT_GE(played, 10.0);
                EXPECT_LE(played, 45.0);
            }
            EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
            NextLevel();
        }
        EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
        TearDown();
    }
}

TEST_F(QueueCutFlow, WaitingInTheQueueRunsOutOfSeatsInEveryVariant) {
    Build(kQueueCut);
    for (int variant = 0; variant < kQueueCut.variants; ++variant) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(PlayLevel("QueueCut", playtest::Goal::Lose, 60.0), Result::Lost);
        NextLevel();
    }
}

}  // namespace
}  // namespace minigametest
