#include "app/GameTable.h"

#include "minigames/BalloonPump/BalloonPump.h"
#include "minigames/QueueCut/QueueCut.h"
#include "minigames/RollerCoaster/RollerCoaster.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergy.h"

namespace app {

using MiniGameSystem::MiniGameTypes;
namespace games = MiniGames;

MiniGameSystem::GameTemplates GameTable() {
    MiniGameSystem::GameTemplates templates;
    templates.RegisterMiniGame(MiniGameTypes::BalloonPump, &games::BalloonPump_Minigame::MiniGameTemplate,
                               {.variants = games::BalloonPump_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::RollerCoaster, &games::RollerCoaster_Minigame::MakeTemplate,
                               {.variants = games::RollerCoaster_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::RollerCoasterEnergy, &games::RollerCoasterEnergy_Minigame::MakeTemplate,
                               {.variants = games::RollerCoasterEnergy_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::QueueCut, &games::QueueCut_Minigame::MiniGameTemplate, {.variants = 3});
    return templates;
}

}  // namespace app
