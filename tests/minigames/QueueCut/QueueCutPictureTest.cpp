// Pictures of QueueCut while its player wins the first variant: the intro, play and the end, at the three
// screen shapes. The pictures are for looking at; the test checks only that they were drawn.

#include "minigames/MiniGameFlow.h"
#include "minigames/PictureShooter.h"
#include "minigames/QueueCut/QueueCut.h"

namespace minigametest {
namespace {

namespace queuecut = MiniGames::QueueCut_Minigame;

const GameUnderTest kQueueCut{MiniGameTypes::QueueCut, "K", 3, &queuecut::MiniGameTemplate};

class QueueCutPictures : public MiniGameFlow {};

TEST_F(QueueCutPictures, StartPlayAndEnd) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kQueueCut);
    ShootRun(shooter, "QueueCut", playtest::Goal::Win,
             {
                 {0.1, "queuecut-start", true},
                 {1.2, "queuecut-play-1"},
                 {4.0, "queuecut-play-2", true},
                 {7.0, "queuecut-play-3"},
                 {9.5, "queuecut-play-4"},
                 {60.0, "queuecut-won", true},
             });
}

}  // namespace
}  // namespace minigametest
