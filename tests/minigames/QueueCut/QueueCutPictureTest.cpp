// Pictures of QueueCut while its player wins the first variant: the intro, play and the end, at the three
// screen shapes. The pictures are for looking at; the test checks only that they were drawn.

#include "minigames/MiniGameFlow.h"
#include "minigames/PictureShooter.h"
#include "minigames/QueueCut/QueueCut.h"

namespace minigametest {
namespace {

namespace queuecut = MiniGames::QueueCut_Minigame;

const GameUnderTest kQueueCut{MiniGameTypes::QueueCut, "K", 3, &queuecut::MiniGameTemplate};

class QueueCutPictures : public MiniGameFlow {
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

TEST_F(QueueCutPictures, StartPlayAndEnd) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kQueueCut);
    auto player = playtest::FindPlayer("QueueCut")->make(playtest::Goal::Win, 0);
    levelStart = -1.0;
    ShootAt(shooter, *player, 0.1, "queuecut-start", true);
    ShootAt(shooter, *player, 1.2, "queuecut-play-1", false);
    ShootAt(shooter, *player, 4.0, "queuecut-play-2", true);
    ShootAt(shooter, *player, 7.0, "queuecut-play-3", false);
    ShootAt(shooter, *player, 9.5, "queuecut-play-4", false);
    ShootAt(shooter, *player, 60.0, "queuecut-won", true);
}

}  // namespace
}  // namespace minigametest
