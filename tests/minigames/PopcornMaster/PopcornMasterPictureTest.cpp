// Pictures of PopcornMaster while its player wins and while it holds on until the box overflows: the
// start, the pile rising, the serving timer, the queue stepping up, the win and the loss. The pictures are
// for looking at; the test checks only that they were drawn.

#include "art/Effects.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/PictureShooter.h"
#include "minigames/PopcornMaster/PopcornMaster.h"

namespace minigametest {
namespace {

namespace popcorn = MiniGames::PopcornMaster_Minigame;

const GameUnderTest kGame{MiniGameTypes::PopcornMaster, "AF", popcorn::kVariantCount, &popcorn::MiniGameTemplate};

class PopcornMasterPictures : public MiniGameFlow {};

TEST_F(PopcornMasterPictures, StartPlayWinAndLoss) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    jv::SceneDrawer::AddContributor([](jv::RenderFrame& frame) { art::AppendEffects(frame); });  // the confetti
    Build(kGame);
    ShootRun(shooter, "PopcornMaster", playtest::Goal::Win,
             {{0.75, "popcorn-start", true},
              {2.6, "popcorn-rising"},
              {4.0, "popcorn-serving", true},
              {4.8, "popcorn-handed-over"},
              {6.4, "popcorn-leaving"},
              {7.5, "popcorn-next"},
              {25.6, "popcorn-served-last"},
              {26.2, "popcorn-won"}});

    Build(kGame);
    ShootRun(shooter, "PopcornMaster", playtest::Goal::Lose, {{4.5, "popcorn-overflow"}, {6.0, "popcorn-lost"}});
    jv::SceneDrawer::ClearContributors();
}

}  // namespace
}  // namespace minigametest
