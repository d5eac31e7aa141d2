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

class EnergyDrinkPictures : public MiniGameFlow {};

TEST_F(EnergyDrinkPictures, StartPlayAndEnd) {
    PictureShooter shooter;
    if (!shooter.Ok()) {
        GTEST_SKIP() << "no graphics context";
    }
    Build(kEnergyDrink);
    ShootRun(shooter, "EnergyDrink", playtest::Goal::Win,
             {{0.1, "energydrink-start", true},
              {1.0, "energydrink-machine", true},
              {1.6, "energydrink-filling"},
              {3.0, "energydrink-handover"},
              {4.2, "energydrink-next", true},
              {20.5, "energydrink-last", true}});
}

}  // namespace
}  // namespace minigametest
