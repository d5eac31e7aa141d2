#include "app/GameTable.h"

#include "minigames/BalloonPump/BalloonPump.h"
#include "minigames/RollerCoaster/RollerCoaster.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergy.h"

namespace app {

MiniGameSystem::GameTemplates GameTable() {
    using MiniGameSystem::MiniGameTypes;
    MiniGameSystem::GameTemplates templates;
    templates.RegisterMiniGame(MiniGameTypes::BalloonPump, &MiniGames::BalloonPump_Minigame::MiniGameTemplate,
                               {.variants = 3});
    templates.RegisterMiniGame(MiniGameTypes::RollerCoaster, &MiniGames::RollerCoaster_Minigame::MakeTemplate,
                               {.variants = MiniGames::RollerCoaster_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::RollerCoasterEnergy,
                               &MiniGames::RollerCoasterEnergy_Minigame::MakeTemplate,
                               {.variants = MiniGames::RollerCoasterEnergy_Minigame::kVariantCount});
    return templates;
}

}  // namespace app
