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

class FunSlidePictures : public MiniGameFlow {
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

TEST_F(FunSlidePictures, StartPlayAndEnd) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kFunSlide);
    auto player = playtest::FindPlayer("FunSlide")->make(playtest::Goal::Win, 0);
    levelStart = -1.0;
    ShootAt(shooter, *player, 0.1, "funslide-start", true);
    ShootAt(shooter, *player, 2.0, "funslide-race-1", true);
    ShootAt(shooter, *player, 6.0, "funslide-race-2", false);
    ShootAt(shooter, *player, 11.0, "funslide-race-3", false);
    ShootAt(shooter, *player, 12.8, "funslide-finish", true);
}

}  // namespace
}  // namespace minigametest
