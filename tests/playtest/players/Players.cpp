// The scripted players, one row a mini-game. Adding a mini-game adds its row here.

#include "playtest/ScriptedPlayer.h"
#include "playtest/players/PlayerRows.h"

namespace playtest {

const std::vector<PlayerEntry>& Players() {
    static const std::vector<PlayerEntry> players = {
        {"BalloonPump", &MakeBalloonPumpPlayer},
        {"RollerCoaster", &MakeRollerCoasterPlayer},
        {"RollerCoasterEnergy", &MakeRollerCoasterEnergyPlayer},
        {"QueueCut", &MakeQueueCutPlayer},
        {"GetReady", &MakeGetReadyPlayer},
    };
    return players;
}

}  // namespace playtest
