// Pictures of HeightPass while its player wins the first variant: the start, play and the end. The pictures
// are for looking at; the test checks only that they were drawn.

#include "minigames/HeightPass/HeightPass.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/PictureShooter.h"

namespace minigametest {
namespace {

const GameUnderTest kGame{MiniGameTypes::HeightPass, "F", MiniGames::HeightPass_Minigame::kVariantCount,
                          &MiniGames::HeightPass_Minigame::MiniGameTemplate};

class HeightPassPictures : public MiniGameFlow {};

TEST_F(HeightPassPictures, StartPlayAndEnd) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kGame);
    ShootRun(shooter, "HeightPass", playtest::Goal::Win,
             {
                 {0.1, "heightpass-start", true},
                 {1.3, "heightpass-measured", true},
                 {2.5, "heightpass-play-1"},
                 {5.0, "heightpass-play-2"},
                 {9.0, "heightpass-play-3", true},
                 {60.0, "heightpass-won"},
             });

    Build(kGame);  // wrong decisions: no confetti, the guest's real height said
    ShootRun(shooter, "HeightPass", playtest::Goal::Lose,
             {{2.4, "heightpass-wrong-1"}, {2.8, "heightpass-wrong-2"}, {5.4, "heightpass-wrong-3"}});
}

}  // namespace
}  // namespace minigametest
