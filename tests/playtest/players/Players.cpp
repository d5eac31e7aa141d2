// The scripted players, one row a mini-game. Adding a mini-game adds its row here.

#include "playtest/ScriptedPlayer.h"

namespace playtest {

const std::vector<PlayerEntry>& Players() {
    static const std::vector<PlayerEntry> players = {};
    return players;
}

}  // namespace playtest
