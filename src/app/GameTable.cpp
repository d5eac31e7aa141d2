/*
 * Builds the table that pairs each mini-game and micro game type with the function that makes its
 * template. GameTable fills a local table, mini-games first with their variant counts, then has
 * RegisterMicroGames add the micro games to the same table, and returns it by value. Nothing is
 * kept between calls, so each call gives a fresh table. BuildRootScene calls it once and hands
 * what Install returns to the GameManager.
 */
#include "app/GameTable.h"

#include "metagame/MetagameContent.h"
#include "minigames/BalloonPump/BalloonPump.h"
#include "minigames/EnergyDrink/EnergyDrink.h"
#include "minigames/FunSlide/FunSlide.h"
#include "minigames/GetReady/GetReady.h"
#include "minigames/HeightPass/HeightPass.h"
#include "minigames/HorrorRide/HorrorRide.h"
#include "minigames/PopcornMaster/PopcornMaster.h"
#include "minigames/QueueCut/QueueCut.h"
#include "minigames/RollerCoaster/RollerCoaster.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergy.h"
#include "minigames/SledgeHammer/SledgeHammer.h"
#include "minigames/SplashMountain/SplashMountain.h"
#include "minigames/Tagada/Tagada.h"
#include "minigames/TypeCoaster/TypeCoaster.h"
#include "minigames/WaterSlideHandler/WaterSlideHandler.h"
#include "minigames/WhackAMole/WhackAMole.h"

namespace app {

using MiniGameSystem::MiniGameTypes;
namespace games = MiniGames;

namespace {

using MiniGameSystem::MicroGameTypes;

// Takes the table by reference so that the rows land in the caller's table; with a copy they would
// be lost on return. Unlike the mini-games, these rows carry no variant count.
void RegisterMicroGames(MiniGameSystem::GameTemplates& templates) {
    // Each row passes the address of a function and does not call it here. The row alone ties a
    // type to its maker, so a wrong pairing shows up as the wrong content under a type.
    templates.RegisterMicroGame(MicroGameTypes::RewardedObjectPopupCharacterRW, &Metagame::MakeCharacterOfferTemplate);
    templates.RegisterMicroGame(MicroGameTypes::MysteryBox, &Metagame::MakeMysteryBoxTemplate);
    templates.RegisterMicroGame(MicroGameTypes::Spinner, &Metagame::MakeSpinnerTemplate);
    // The offers come as two pairs, item and character, each with a WithMoney and an RW type. The
    // WithMoney types take the ForMoney makers, the RW types the plain ones, as the names of the
    // RW makers carry no suffix.
    templates.RegisterMicroGame(MicroGameTypes::RewardedObjectPopupItemWithMoney,
                                &Metagame::MakeItemOfferForMoneyTemplate);
    templates.RegisterMicroGame(MicroGameTypes::RewardedObjectPopupCharacterWithMoney,
                                &Metagame::MakeCharacterOfferForMoneyTemplate);
    templates.RegisterMicroGame(MicroGameTypes::RewardedObjectPopupItemRW, &Metagame::MakeItemOfferTemplate);
    templates.RegisterMicroGame(MicroGameTypes::Toolset, &Metagame::MakeToolsetTemplate);
    templates.RegisterMicroGame(MicroGameTypes::Chestroom, &Metagame::MakeChestroomTemplate);
    templates.RegisterMicroGame(MicroGameTypes::ChestroomKeySystem, &Metagame::MakeChestroomKeySystemTemplate);
    templates.RegisterMicroGame(MicroGameTypes::ProgressionSystem, &Metagame::MakeProgressionRoadTemplate);
}

}  // namespace

// Each row names only `variants`, so whatever else the settings argument holds keeps its default.
// Where the count is a kVariantCount it comes from the game's own namespace, and a change there
// reaches this table without an edit.
MiniGameSystem::GameTemplates GameTable() {
    MiniGameSystem::GameTemplates templates;
    templates.RegisterMiniGame(MiniGameTypes::BalloonPump, &games::BalloonPump_Minigame::MiniGameTemplate,
                               {.variants = games::BalloonPump_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::WhacAMole, &games::WhacAMole_Minigame::MiniGameTemplate,
                               {.variants = games::WhacAMole_Minigame::kVariantCount});
    // The two roller coaster games call their maker MakeTemplate, where the other mini-games use
    // MiniGameTemplate.
    templates.RegisterMiniGame(MiniGameTypes::RollerCoaster, &games::RollerCoaster_Minigame::MakeTemplate,
                               {.variants = games::RollerCoaster_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::RollerCoasterEnergy, &games::RollerCoasterEnergy_Minigame::MakeTemplate,
                               {.variants = games::RollerCoasterEnergy_Minigame::kVariantCount});
    // The count is written out as 3 for this game and the next, so a change in the number of their
    // variants has to be made here too.
    templates.RegisterMiniGame(MiniGameTypes::QueueCut, &games::QueueCut_Minigame::MiniGameTemplate, {.variants = 3});
    templates.RegisterMiniGame(MiniGameTypes::GetReady, &games::GetReady_Minigame::MiniGameTemplate, {.variants = 3});
    templates.RegisterMiniGame(MiniGameTypes::SplashMountain, &games::SplashMountain_Minigame::MiniGameTemplate,
                               {.variants = games::SplashMountain_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::SledgeHammer, &games::SledgeHammer_Minigame::MiniGameTemplate,
                               {.variants = games::SledgeHammer_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::HeightPass, &games::HeightPass_Minigame::MiniGameTemplate,
                               {.variants = games::HeightPass_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::HorrorRide, &games::HorrorRide_Minigame::MiniGameTemplate,
                               {.variants = games::HorrorRide_Minigame::kVariantCount});
    // The type is spelled TyperCoaster but the namespace TypeCoaster; searching for one spelling
    // does not find the other.
    templates.RegisterMiniGame(MiniGameTypes::TyperCoaster, &games::TypeCoaster_Minigame::MiniGameTemplate,
                               {.variants = games::TypeCoaster_Minigame::kVariantCount});
    // Here too the spellings differ: WaterSliderHandler is the type, WaterSlideHandler the game's
    // namespace.
    templates.RegisterMiniGame(MiniGameTypes::WaterSliderHandler, &games::WaterSlideHandler_Minigame::MiniGameTemplate,
                               {.variants = games::WaterSlideHandler_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::PopcornMaster, &games::PopcornMaster_Minigame::MiniGameTemplate,
                               {.variants = games::PopcornMaster_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::Tagada, &games::Tagada_Minigame::MiniGameTemplate,
                               {.variants = games::Tagada_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::EnergyDrink, &games::EnergyDrink_Minigame::MiniGameTemplate,
                               {.variants = games::EnergyDrink_Minigame::kVariantCount});
    templates.RegisterMiniGame(MiniGameTypes::FunSlide, &games::FunSlide_Minigame::MiniGameTemplate,
                               {.variants = games::FunSlide_Minigame::kVariantCount});
    RegisterMicroGames(templates);
    return templates;
}

}  // namespace app
