// The scripted players, one row a mini-game. Adding a mini-game adds its row here.

#include "playtest/ScriptedPlayer.h"
#include "playtest/players/PlayerRows.h"

namespace playtest {

const std::vector<PlayerEntry>& Players() {
    static const std::vector<PlayerEntry> players = {
        {"BalloonPump", &MakeBalloonPumpPlayer},
        {"EnergyDrink", &MakeEnergyDrinkPlayer, false},  // cannot be lost
        {"FunSlide", &MakeFunSlidePlayer},
        {"HeightPass", &MakeHeightPassPlayer, false},      // cannot be lost
        {"SledgeHammer", &MakeSledgeHammerPlayer, false},  // cannot be lost
        {"RollerCoaster", &MakeRollerCoasterPlayer},
        {"RollerCoasterEnergy", &MakeRollerCoasterEnergyPlayer},
        {"QueueCut", &MakeQueueCutPlayer},
        {"GetReady", &MakeGetReadyPlayer},
        {"WhacAMole", &MakeWhacAMolePlayer},
        {"SplashMountain", &MakeSplashMountainPlayer},
        {"TyperCoaster", &MakeTypeCoasterPlayer},
        {"HorrorRide", &MakeHorrorRidePlayer},
        {"WaterSliderHandler", &MakeWaterSlideHandlerPlayer, false},  // cannot be lost
        {"PopcornMaster", &MakePopcornMasterPlayer},
        {"Tagada", &MakeTagadaPlayer},
    };
    return players;
}

}  // namespace playtest
