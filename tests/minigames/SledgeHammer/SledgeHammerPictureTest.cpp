// Pictures of SledgeHammer while its player wins the first variant: the start, play and the end. The pictures
// are for looking at; the test checks only that they were drawn.

#include "minigames/MiniGameFlow.h"
#include "minigames/PictureShooter.h"
#include "minigames/SledgeHammer/SledgeHammer.h"

namespace minigametest {
namespace {

const GameUnderTest kGame{MiniGameTypes::SledgeHammer, "J", MiniGames::SledgeHammer_Minigame::kVariantCount,
                          &MiniGames::SledgeHammer_Minigame::MiniGameTemplate};

class SledgeHammerPictures : public MiniGameFlow {};

TEST_F(SledgeHammerPictures, StartPlayAndEnd) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kGame);
    ShootRun(shooter, "SledgeHammer", playtest::Goal::Win,
             {
                 {0.3, "sledgehammer-start", true},
                 {2.0, "sledgehammer-play-1", true},
                 {6.0, "sledgehammer-play-2", true},
                 {8.6, "sledgehammer-play-3"},
                 {9.6, "sledgehammer-play-4"},
                 {60.0, "sledgehammer-won", true},
             });
}

}  // namespace
}  // namespace minigametest
