// Pictures of HeightPass while its player wins the first variant: the start, play and the end. The pictures
// are for looking at; the test checks only that they were drawn.

#include "minigames/HeightPass/HeightPass.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/PictureShooter.h"

namespace minigametest {
namespace {

const GameUnderTest kGame{MiniGameTypes::HeightPass, "F", MiniGames::HeightPass_Minigame::kVariantCount,
                          &MiniGames::HeightPass_Minigame::MiniGameTemplate};

class HeightPassPictures : public MiniGameFlow {
protected:
    // Plays on until `at` seconds into the level (or its end) and takes a picture.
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

TEST_F(HeightPassPictures, StartPlayAndEnd) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kGame);
    auto player = playtest::FindPlayer("HeightPass")->make(playtest::Goal::Win, 0);
    levelStart = -1.0;
    ShootAt(shooter, *player, 0.1, "heightpass-start", true);
    ShootAt(shooter, *player, 2.5, "heightpass-play-1", false);
    ShootAt(shooter, *player, 5.0, "heightpass-play-2", false);
    ShootAt(shooter, *player, 9.0, "heightpass-play-3", true);
    ShootAt(shooter, *player, 60.0, "heightpass-won", false);
}

}  // namespace
}  // namespace minigametest
