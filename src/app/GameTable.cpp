#include "app/GameTable.h"

#include "minigames/BalloonPump/BalloonPump.h"
#include "minigames/HeightPass/HeightPass.h"

namespace app {

MiniGameSystem::GameTemplates GameTable() {
    using MiniGameSystem::MiniGameTypes;
    MiniGameSystem::GameTemplates templates;
    templates.RegisterMiniGame(MiniGameTypes::BalloonPump, &MiniGames::BalloonPump_Minigame::MiniGameTemplate,
                               {.variants = 3});
    templates.RegisterMiniGame(MiniGameTypes::HeightPass, &MiniGames::HeightPass_Minigame::MiniGameTemplate,
                               {.variants = 3});
    return templates;
}

}  // namespace app
