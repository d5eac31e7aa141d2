// Pictures of FunSlide while its player races the first variant: the start, the race and the finish, at
// the three screen shapes. The pictures are for looking at; the test checks
// only that they were drawn.

#include "minigames/FunSlide/FunSlide.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/PictureShooter.h"

namespace minigametest {
namespace {

namespace slide = MiniGames::FunSlide_Minigame;

const GameUnderTest kFunSlide{MiniGameTypes::FunSlide, "AA", slide::kVariantCount, &slide::MiniGameTemplate};

class FunSlidePictures : public MiniGameFlow {};

TEST_F(FunSlidePictures, StartPlayAndEnd) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kFunSlide);
    ShootRun(shooter, "FunSlide", playtest::Goal::Win,
             {{0.1, "funslide-start", true},
              {2.0, "funslide-race-1", true},
              {6.0, "funslide-race-2"},
              {11.0, "funslide-race-3"},
              {12.8, "funslide-finish", true}});
}

}  // namespace
}  // namespace minigametest
