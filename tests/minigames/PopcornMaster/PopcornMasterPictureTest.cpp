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

class PopcornMasterPictures : public MiniGameFlow {
protected:
    // Plays on until `at` seconds into the level (or a moment after its end) and takes a picture.
    void ShootAt(PictureShooter& shooter, playtest::ScriptedPlayer& player, double at, const std::string& name,
                 bool allShapes) {
        while (result == Result::Running && (levelStart < 0.0 || seconds - levelStart < at)) {
            if (MiniGameSystemManager::CurrentMiniGameManager() && levelStart < 0.0) {
                levelStart = seconds;
            }
            player.Play(playtest::PlayerView(*scene, seconds), *finger);
            finger->Update(static_cast<float>(seconds), static_cast<float>(1.0 / 60.0));
            Frame();
        }
        EXPECT_TRUE(shooter.Shoot(name, allShapes)) << name;
    }
};

TEST_F(PopcornMasterPictures, StartPlayWinAndLoss) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    jv::SceneDrawer::AddContributor([](jv::RenderFrame& frame) { art::AppendEffects(frame); });  // the confetti
    Build(kGame);
    auto winner = playtest::FindPlayer("PopcornMaster")->make(playtest::Goal::Win, 0);
    levelStart = -1.0;
    ShootAt(shooter, *winner, 0.75, "popcorn-start", true);
    ShootAt(shooter, *winner, 2.6, "popcorn-rising", false);
    ShootAt(shooter, *winner, 4.0, "popcorn-serving", true);
    ShootAt(shooter, *winner, 4.8, "popcorn-handed-over", false);
    ShootAt(shooter, *winner, 6.4, "popcorn-leaving", false);
    ShootAt(shooter, *winner, 7.5, "popcorn-next", false);
    ShootAt(shooter, *winner, 25.6, "popcorn-served-last", false);
    ShootAt(shooter, *winner, 26.2, "popcorn-won", false);

    Build(kGame);
    auto loser = playtest::FindPlayer("PopcornMaster")->make(playtest::Goal::Lose, 0);
    levelStart = -1.0;
    ShootAt(shooter, *loser, 4.5, "popcorn-overflow", false);
    ShootAt(shooter, *loser, 6.0, "popcorn-lost", false);
    jv::SceneDrawer::ClearContributors();
}

}  // namespace
}  // namespace minigametest
