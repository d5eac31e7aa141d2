#include "app/GameTable.h"

#include "minigames/BalloonPump/BalloonPump.h"
#include "minigames/SplashMountain/SplashMountain.h"

namespace app {

using MiniGameSystem::MiniGameTypes;

MiniGameSystem::GameTemplates GameTable() {
    MiniGameSystem::GameTemplates templates;
    templates.RegisterMiniGame(MiniGameTypes::BalloonPump, &MiniGames::BalloonPump_Minigame::MiniGameTemplate,
                               {.variants = MiniGames::BalloonPump_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::SplashMountain, &MiniGames::SplashMountain_Minigame::MiniGameTemplate,
                               {.variants = MiniGames::SplashMountain_Minigame::kVariantCount});
    return templates;
}

}  // namespace app
