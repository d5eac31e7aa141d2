#include "app/GameTable.h"

#include "minigames/BalloonPump/BalloonPump.h"
#include "minigames/HeightPass/HeightPass.h"
#include "minigames/SledgeHammer/SledgeHammer.h"

namespace app {

MiniGameSystem::GameTemplates GameTable() {
    using MiniGameSystem::MiniGameTypes;
    MiniGameSystem::GameTemplates templates;
    templates.RegisterMiniGame(MiniGameTypes::BalloonPump, &MiniGames::BalloonPump_Minigame::MiniGameTemplate,
                               {.variants = 3});
    templates.RegisterMiniGame(MiniGameTypes::SledgeHammer, &MiniGames::SledgeHammer_Minigame::MiniGameTemplate,
                               {.variants = 3});
    templates.RegisterMiniGame(MiniGameTypes::HeightPass, &MiniGames::HeightPass_Minigame::MiniGameTemplate,
                               {.variants = 3});
    return templates;
}

}  // namespace app
