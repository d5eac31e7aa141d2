#include "app/GameTable.h"

#include "minigames/BalloonPump/BalloonPump.h"
#include "minigames/GetReady/GetReady.h"
#include "minigames/HeightPass/HeightPass.h"
#include "minigames/QueueCut/QueueCut.h"
#include "minigames/RollerCoaster/RollerCoaster.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergy.h"
#include "minigames/SledgeHammer/SledgeHammer.h"
#include "minigames/SplashMountain/SplashMountain.h"
#include "minigames/Tagada/Tagada.h"
#include "minigames/WhackAMole/WhackAMole.h"

namespace app {

using MiniGameSystem::MiniGameTypes;
namespace games = MiniGames;

MiniGameSystem::GameTemplates GameTable() {
    MiniGameSystem::GameTemplates templates;
    templates.RegisterMiniGame(MiniGameTypes::BalloonPump, &games::BalloonPump_Minigame::MiniGameTemplate,
                               {.variants = games::BalloonPump_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::WhacAMole, &games::WhacAMole_Minigame::MiniGameTemplate,
                               {.variants = games::WhacAMole_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::RollerCoaster, &games::RollerCoaster_Minigame::MakeTemplate,
                               {.variants = games::RollerCoaster_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::RollerCoasterEnergy, &games::RollerCoasterEnergy_Minigame::MakeTemplate,
                               {.variants = games::RollerCoasterEnergy_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::QueueCut, &games::QueueCut_Minigame::MiniGameTemplate, {.variants = 3});
    templates.RegisterMiniGame(MiniGameTypes::GetReady, &games::GetReady_Minigame::MiniGameTemplate, {.variants = 3});
    templates.RegisterMiniGame(MiniGameTypes::SplashMountain, &games::SplashMountain_Minigame::MiniGameTemplate,
                               {.variants = games::SplashMountain_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::SledgeHammer, &games::SledgeHammer_Minigame::MiniGameTemplate,
                               {.variants = games::SledgeHammer_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::HeightPass, &games::HeightPass_Minigame::MiniGameTemplate,
                               {.variants = games::HeightPass_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::Tagada, &games::Tagada_Minigame::MiniGameTemplate,
                               {.variants = games::Tagada_Minigame::kVariantCount});
    return templates;
}

}  // namespace app
