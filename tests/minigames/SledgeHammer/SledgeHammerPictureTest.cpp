// Pictures of SledgeHammer while its player wins the first variant: the start, play and the end. The pictures
// are for looking at; the test checks only that they were drawn.

#include "minigames/MiniGameFlow.h"
#include "minigames/PictureShooter.h"
#include "minigames/SledgeHammer/SledgeHammer.h"

namespace minigametest {
namespace {

const GameUnderTest kGame{MiniGameTypes::SledgeHammer, "J", MiniGames::SledgeHammer_Minigame::kVariantCount,
                          &MiniGames::SledgeHammer_Minigame::MiniGameTemplate};

class SledgeHammerPictures : public MiniGameFlow {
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

TEST_F(SledgeHammerPictures, StartPlayAndEnd) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kGame);
    auto player = playtest::FindPlayer("SledgeHammer")->make(playtest::Goal::Win, 0);
    levelStart = -1.0;
    ShootAt(shooter, *player, 0.3, "sledgehammer-start", true);
    ShootAt(shooter, *player, 2.0, "sledgehammer-play-1", false);
    ShootAt(shooter, *player, 6.0, "sledgehammer-play-2", true);
    ShootAt(shooter, *player, 8.6, "sledgehammer-play-3", false);
    ShootAt(shooter, *player, 9.6, "sledgehammer-play-4", false);
    ShootAt(shooter, *player, 60.0, "sledgehammer-won", true);
}

}  // namespace
}  // namespace minigametest
