#include "app/GameTable.h"

#include "minigames/BalloonPump/BalloonPump.h"

namespace app {

using MiniGameSystem::MiniGameTypes;

MiniGameSystem::GameTemplates GameTable() {
    MiniGameSystem::GameTemplates templates;
    templates.RegisterMiniGame(MiniGameTypes::BalloonPump, &MiniGames::BalloonPump_Minigame::MiniGameTemplate,
                               {.variants = MiniGames::BalloonPump_Minigame::kVariantCount});
    return templates;
}

}  // namespace app
