// Pictures of EnergyDrink while its player serves the queue: the start, the close-up at the machine, the
// hand-over and the end, at the three screen shapes. The pictures are for looking at; the test checks
// only that they were drawn.

#include "minigames/EnergyDrink/EnergyDrink.h"
#include "minigames/MiniGameFlow.h"
#include "minigames/PictureShooter.h"

namespace minigametest {
namespace {

namespace drink = MiniGames::EnergyDrink_Minigame;

const GameUnderTest kEnergyDrink{MiniGameTypes::EnergyDrink, "D", drink::kVariantCount, &drink::MiniGameTemplate};

class EnergyDrinkPictures : public MiniGameFlow {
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

TEST_F(EnergyDrinkPictures, StartPlayAndEnd) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kEnergyDrink);
    auto player = playtest::FindPlayer("EnergyDrink")->make(playtest::Goal::Win, 0);
    levelStart = -1.0;
    ShootAt(shooter, *player, 0.1, "energydrink-start", true);
    ShootAt(shooter, *player, 1.0, "energydrink-machine", true);
    ShootAt(shooter, *player, 1.6, "energydrink-filling", false);
    ShootAt(shooter, *player, 3.0, "energydrink-handover", false);
    ShootAt(shooter, *player, 4.2, "energydrink-next", true);
    ShootAt(shooter, *player, 20.5, "energydrink-last", true);
}

}  // namespace
}  // namespace minigametest
