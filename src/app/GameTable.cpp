#include "app/GameTable.h"

#include "minigames/BalloonPump/BalloonPump.h"
#include "minigames/GetReady/GetReady.h"
#include "minigames/QueueCut/QueueCut.h"

namespace app {

MiniGameSystem::GameTemplates GameTable() {
    using MiniGameSystem::MiniGameTypes;
    MiniGameSystem::GameTemplates templates;
    templates.RegisterMiniGame(MiniGameTypes::BalloonPump, &MiniGames::BalloonPump_Minigame::MiniGameTemplate,
                               {.variants = 3});
    templates.RegisterMiniGame(MiniGameTypes::QueueCut, &MiniGames::QueueCut_Minigame::MiniGameTemplate,
                               {.variants = 3});
    templates.RegisterMiniGame(MiniGameTypes::GetReady, &MiniGames::GetReady_Minigame::MiniGameTemplate,
                               {.variants = 3});
    return templates;
}

}  // namespace app
