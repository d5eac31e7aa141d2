// QueueCut in the real level flow, played by its scripted player with a person's limits.

#include "minigames/MiniGameFlow.h"
#include "minigames/QueueCut/QueueCut.h"

namespace minigametest {
namespace {

namespace queuecut = MiniGames::QueueCut_Minigame;

const GameUnderTest kQueueCut{MiniGameTypes::QueueCut, "K", 3, &queuecut::MiniGameTemplate};

class QueueCutFlow : public MiniGameFlow {};

TEST_F(QueueCutFlow, APersonWinsEveryVariantOnEverySeed) {
    WinEveryVariantOnSeeds(kQueueCut, "QueueCut", 90.0, true);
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
